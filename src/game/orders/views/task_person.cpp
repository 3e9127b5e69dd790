/*
 * Plays a person's animations, all through PlayAnimation, which keeps at most one waiting for its
 * delay. A person who is shown also fidgets: as an animation starts, its callback picks a random
 * one and queues it, and that one does the same in turn. _isShown ends this loop and makes the
 * cheer and the farewell do nothing while the person is hidden.
 */
#include "game/orders/views/task_person.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/ui/sorting_group.h"
#include "game/shell/audio/sound_manager.h"

namespace game::orders {

namespace {

constexpr const char* kShowAnimation = "task_show";
// Seconds from the start of one animation to the next fidget, not from its end.
constexpr float kMinIdleDelay = 30;
constexpr float kMaxIdleDelay = 60;

}  // namespace

REGISTER_CLASS(TaskPerson);

void TaskPerson::Describe(Fields<TaskPerson>& fields) {
  fields.Required("_sortingGroup", &TaskPerson::_sortingGroup);
  fields.Required("_animator", &TaskPerson::_animator);
  // A person without these simply stands still between orders.
  fields.Optional("_randomTriggers", &TaskPerson::_randomTriggers);
}

void TaskPerson::WhenCreated() {
  _animator->SetKeepStateWhileDisabled(true);
}

float TaskPerson::Show(bool smoothly, float delay) {
  // Set before the animation starts, because an immediate start runs TryPlayRandomTrigger at once,
  // and that gives up on a hidden person.
  _isShown = true;
  _animator->ResetTriggers();
  return PlayAnimation(kShowAnimation, smoothly, delay, {this, &TaskPerson::TryPlayRandomTrigger});
}

float TaskPerson::Hide(bool smoothly, float delay) {
  _isShown = false;
  _animator->ResetTriggers();
  // Has no follow-up and drops any waiting fidget, so the idle loop ends here. The smooth case
  // fires a trigger, the instant one jumps straight to the hidden state.
  return PlayAnimation(smoothly ? "task_take_hide" : "task_stay_hided", smoothly, delay);
}

void TaskPerson::PlayTaskCompleteAnimation() {
  // Also replaces the waiting fidget, so the idle wait begins anew.
  if (_isShown) PlayAnimation("task_completed", true, 0, {this, &TaskPerson::TryPlayRandomTrigger});
}

void TaskPerson::PlayTaskTakeAnimation() {
  if (_isShown) PlayAnimation("task_take", true, 0, {this, &TaskPerson::TryPlayRandomTrigger});
}

// The delay counts only for a smooth start. With a clip of 1.5 s and a delay of 2 s the result is
// 3.5; an instant change starts at once and gives 0.
float TaskPerson::PlayAnimation(const std::string& animationName, bool smoothly, float delay, Action onComplete) {
  _delayAnimationLtd.Cancel();
  // A trigger that its state did not take would otherwise fire later, in the middle of another animation.
  const auto start = [=, this] {
    _animator->ResetTriggers();
    // A smooth show without a delay stays silent.
    if (animationName == kShowAnimation && (!smoothly || delay > 0)) shell::PlayCue("apper_character");
    if (smoothly) {
      _animator->SetTrigger(animationName);
    } else {
      _animator->Play(animationName);
    }
    onComplete();
  };
  if (smoothly && delay > 0) {
    _delayAnimationLtd = Tween::DelayedCall(this, delay, {this, start});
    return _animator->ClipLength(animationName) + delay;
  }
  start();
  return smoothly ? _animator->ClipLength(animationName) : 0;
}

void TaskPerson::TryPlayRandomTrigger() {
  if (!_isShown || _randomTriggers.empty()) return;
  RandomSource& random = Random::Cosmetic();
  const float delay = random.Range(kMinIdleDelay, kMaxIdleDelay);
  const std::string& trigger = _randomTriggers.at(random.Range(0, static_cast<int>(_randomTriggers.size())));
  // Handing itself over as the callback keeps the loop going, with a new delay and a new pick each
  // round.
  PlayAnimation(trigger, true, delay, {this, &TaskPerson::TryPlayRandomTrigger});
}

void TaskPerson::SetSortingLayer(std::string_view layer) {
  _sortingGroup->SetLayer(layer);
}

void TaskPerson::SetSortingOrder(int order) {
  _sortingGroup->SetOrder(order);
}

}  // namespace game::orders
