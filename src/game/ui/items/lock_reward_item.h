/*
 * Pairs a reward with a padlock and remembers whether it is locked; locking and unlocking share
 * one path and one tween.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/items/reward_item.h"

namespace game::ui {

// A reward under a padlock that pops on and off.
class LockRewardItem : public Component {
 public:
  static void Describe(Fields<LockRewardItem>& fields);

  // Call it while the padlock has its full scale: locking returns to the scale read here, and
  // after an unlock that would be zero.
  void Init() { _initScaleLock = _lockObject->LocalScale(); }

  Ref<Items::RewardItem> RewardItem() const { return _rewardItem; }
  bool IsLock() const { return _isLock; }

  void Lock(bool smoothly, Action onComplete = {}) { SetLock(true, smoothly, std::move(onComplete)); }
  void Unlock(bool smoothly, Action onComplete = {}) { SetLock(false, smoothly, std::move(onComplete)); }

 private:
  void SetLock(bool isLock, bool smoothly, Action onComplete);

  Ref<Items::RewardItem> _rewardItem;
  Ref<SceneObject> _lockObject;

  Vec2 _initScaleLock = kOne;
  Tween _scaleLockLtd;
  bool _isLock = false;
};

}  // namespace game::ui
