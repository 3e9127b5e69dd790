#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class SortingGroup;
}  // namespace engine

namespace game::orders {

// The person who asks for an order. They rise behind the bubble, fidget now and then, cheer when the order can be
// handed in, and take their leave. The operations that give a number give the seconds until their animation is over.
class TaskPerson : public Component {
 public:
  static void Describe(Fields<TaskPerson>& fields);

  float Show(bool smoothly, float delay = 0);
  float Hide(bool smoothly, float delay = 0);
  // Only while shown.
  void PlayTaskCompleteAnimation();
  void PlayTaskTakeAnimation();
  // Takes the place of an animation that is still waiting for its delay. `onComplete` runs when this one starts.
  float PlayAnimation(const std::string& animationName, bool smoothly, float delay, Action onComplete = {});

  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

 private:
  void WhenCreated() override;
  void TryPlayRandomTrigger();

  Ref<SortingGroup> _sortingGroup;
  Ref<Animator> _animator;
  std::vector<std::string> _randomTriggers;
  Tween _delayAnimationLtd;
  bool _isShown = false;
};

}  // namespace game::orders
