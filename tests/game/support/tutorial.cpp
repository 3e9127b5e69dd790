/*
 * Lets a test play the tutorial by copying its hand: it waits until the hand is fully shown, reads
 * a tap or a drag from the hand's animation states and positions, and repeats that on the screen.
 * A hand that goes away mid-gesture gives no gesture, and FollowHand then watches again.
 */
#include "game/support/tutorial.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_hand.h"

namespace support {

using namespace game;
using tutorial::Situation::Overlay;

bool IsHandShown(const Harness& game) {
  const auto hand = game.Find<tutorial::TutorialHand>();
  return hand && Overlay() && !Overlay()->WillBeHide() && hand->Node().Get<CanvasGroup>()->Alpha() == 1;
}

std::optional<Gesture> WatchHand(Harness& game) {
  game.WaitUntil([&] { return IsHandShown(game); });
  const auto hand = game.Find<tutorial::TutorialHand>();
  const Ref<Animator> animator = hand->Node().Get<Animator>();
  // Also stops waiting once the hand is gone; false then, or when the hand is no longer fully
  // shown.
  const auto watchUntil = [&](FunctionView<bool(const std::string&)> isReached) {
    game.WaitUntil([&] { return !hand || isReached(animator->CurrentState()); });
    return hand && IsHandShown(game);
  };

  if (!watchUntil([](const std::string& state) { return state != "hover" && state != "up"; })) return std::nullopt;
  if (animator->CurrentState() == "down") {
    // The press may be over already, so the next one is the one to watch.
    if (!watchUntil([](const std::string& state) { return state == "up"; })) return std::nullopt;
    // The end of the drag is read before its start: `to` at this release, `from` at the press that
    // follows.
    const Vec2 to = hand->Node().WorldPosition();
    if (!watchUntil([](const std::string& state) { return state == "down"; })) return std::nullopt;
    return Gesture{Overlay()->TutorialName, hand->Node().WorldPosition(), to, true};
  }
  // A state other than "down" here means a tap, with one place for both ends.
  return Gesture{Overlay()->TutorialName, hand->Node().WorldPosition(), hand->Node().WorldPosition()};
}

void Imitate(Harness& game, const Gesture& gesture) {
  if (gesture.isDrag) {
    game.Drag(gesture.from, gesture.to);
  } else {
    game.Tap(gesture.from);
  }
  game.Wait(0.1);
}

std::string FollowHand(Harness& game) {
  std::optional<Gesture> gesture;
  while (!gesture) gesture = WatchHand(game);
  Imitate(game, *gesture);
  return gesture->step;
}

}  // namespace support
