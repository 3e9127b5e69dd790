#pragma once

#include "game/board/items/item.h"

namespace engine {
class Image;
}
namespace game::events {
class KeyItem;
}

namespace game::board {

// The portal on the board of a merge event. It starts closed, also after loading, and a key opens it.
class MergeActivityTransition : public Item {
 public:
  static void Describe(Fields<MergeActivityTransition>& fields);

  void Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) override;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;

  bool IsAvailableForTask() const override { return false; }
  void SetMode(TypeMode mode) override { SetModeAndLock(mode); }
  void OnClick() override;

  void Open(bool smoothly, Action onComplete = {}) { CrossFade(_imageClose, _imageOpen, smoothly, onComplete); }
  void Close(bool smoothly, Action onComplete = {}) { CrossFade(_imageOpen, _imageClose, smoothly, onComplete); }
  // The key flies into the portal and is used up; `complete` runs when the portal stands open.
  void AttachKey(Ref<events::KeyItem> keyItem, float delay, Action complete);

 private:
  void CreateCrownIfNeed() override {}
  void CrossFade(Ref<Image> from, Ref<Image> to, bool smoothly, Action onComplete);

  Ref<Image> _imageClose;
  Ref<Image> _imageOpen;
};

}  // namespace game::board
