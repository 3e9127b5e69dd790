/*
 * Animates a purchase on a throwaway copy, so the picture itself stays where it is. The chime, the
 * fade and the rise are set up together, the end of the rise starts the shrinking, and the end of
 * that calls `onComplete`.
 */
#include "game/store/views/take_animation.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/shell/audio/sound_manager.h"

namespace game::store {
namespace {

constexpr float kRise = 100;
constexpr float kShrinkTime = 0.2f;

Ref<SceneObject> CopyPicture(Ref<SceneObject> picture, Ref<SceneObject> parent) {
  const Ref<SceneObject> copy = Instantiate(picture, parent);
  // Size and position are taken from the original again, because the copy may hang under a
  // different parent.
  copy->SetSize(picture->Size());
  copy->SetWorldPosition(picture->WorldPosition());
  // Keeps the copy from catching clicks meant for what lies beneath it.
  copy->GetOrAdd<CanvasGroup>()->SetBlocksRaycasts(false);
  // A copied item has its looks, but none of its state.
  for (const Ref<board::Item>& item : copy->GetAllInChildren<board::Item>()) item->SetEnabled(false);
  return copy;
}

}  // namespace

void PlayTakenCopy(Ref<SceneObject> picture, Ref<SceneObject> parent, TakeTimes times, float delay, Action onComplete) {
  const auto play = [=] {
    shell::PlayCue("buy_crystal");
    const Ref<SceneObject> copy = CopyPicture(picture, parent);
    // With kSlowTake the rise and the shrinking end after 0.6 + 0.2 = 0.8 seconds, so `onComplete`
    // runs before the fade of 1.4 seconds would be over.
    const auto shrink = [=] { Tween::Scale(copy, 0, kShrinkTime).Ease(Ease::InBack).OnComplete(onComplete); };
    Tween::Alpha(copy, 0, times.fade).Delay(delay).Ease(Ease::OutBack);
    Tween::MoveLocalY(copy, copy->LocalPosition().y + kRise, times.rise)
        .Delay(delay)
        .Ease(Ease::OutBack)
        .OnComplete(Unowned(shrink));
  };
  // The delay counts twice: with 0.5 the chime and the copy come at 0.5 seconds, and the movement
  // starts at 1.0.
  Tween::DelayedCall(picture, delay, Unowned(play));
}

}  // namespace game::store
