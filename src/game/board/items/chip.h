#pragma once

#include "game/board/items/tap_twice_item.h"

namespace game::board {

class ChipSettings;
class FreezeClock;
class TransitionObject;

// The ordinary piece of a chain, which orders ask for. A chip whose settings name an item to turn into first waits out
// a short cool-down under a clock, and is then turned by a second tap.
class Chip : public TapTwiceItem {
 public:
  using TapTwiceItem::Init;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;

  // None for a picture.
  Ref<board::ChipSettings> ChipSettings() const { return _chipSettings; }
  bool IsFreeze() const { return _isFreeze; }

  void SetMode(TypeMode mode) override;
  void IncrementLiveTime() override { ++_liveTime; }
  int GetLiveTime() const override { return _liveTime; }
  void OnTouchUp() override;
  void OnDoubleClick() override;

 private:
  bool CanTransition() const;
  void OnUpdateTime(double seconds, bool afterLoading, bool afterFocus);
  void Freeze();
  void Defrost(bool smoothly);

  Ref<board::ChipSettings> _chipSettings;
  int _liveTime = 0;
  double _coolDownTime = 0;
  bool _isFreeze = false;
  Ref<FreezeClock> _clock;
  Ref<TransitionObject> _transitionObject;
};

}  // namespace game::board
