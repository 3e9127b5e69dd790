#pragma once

#include "game/board/items/item.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game::board {

class LockerSettings;

// A cover over several cells. It opens when the player has reached a castle location, and leaves its contents in them.
class Locker : public Item {
 public:
  static void Describe(Fields<Locker>& fields);

  using Item::Init;
  void Init(const shell::Record& itemData) override;
  Ref<board::LockerSettings> LockerSettings() const;

  bool IsAvailableSelect() const override { return false; }
  bool IsAvailableMerge() const override { return false; }
  bool IsPressingAvailable() const override;
  void OnTouchUp() override;
  void OnClick() override;
  void OnReadyForInteraction() override { CheckNeedUnlock(); }

  void CheckNeedUnlock();
  void RemoveLocker();
  void Remove(bool smoothly, Action onComplete = {}) override;

 private:
  void WhenCreated() override;
  void CreateCrownIfNeed() override {}
  bool IsLocationReached() const;
  void CreateBubble();

  Ref<Animator> _animator;
  Ref<Text> _locationIdLabel;
};

}  // namespace game::board
