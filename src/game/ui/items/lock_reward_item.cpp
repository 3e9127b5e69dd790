/*
 * Records the lock state at once, then pops the padlock to the scale kept by Init or down to zero,
 * so IsLock() already gives the new state while the padlock still moves.
 */
#include "game/ui/items/lock_reward_item.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"

namespace game::ui {
namespace {

constexpr float kLockTime = 0.3f;

}  // namespace

REGISTER_CLASS(LockRewardItem);

void LockRewardItem::Describe(Fields<LockRewardItem>& fields) {
  fields.Required("_rewardItem", &LockRewardItem::_rewardItem);
  fields.Required("_lockObject", &LockRewardItem::_lockObject);
}

void LockRewardItem::SetLock(bool isLock, bool smoothly, Action onComplete) {
  _isLock = isLock;
  Pop(isLock, smoothly, kLockTime).Scale(_scaleLockLtd, _lockObject, isLock ? _initScaleLock : kZero, onComplete);
}

}  // namespace game::ui
