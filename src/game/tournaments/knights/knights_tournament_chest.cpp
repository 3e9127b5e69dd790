/*
 * Moves, opens and takes away a prize chest of the knights race, and passes a press on it to the
 * dialog. Init must come first, since the click handler uses the dialog that it stores. Flights
 * end at the origin of the parent node, so SetTrack or FlyTo attaches the chest to its target and
 * FlyHome does the rest. Once _isDisableInteractable is set, the chest ignores clicks and can't be
 * taken again.
 */
#include "game/tournaments/knights/knights_tournament_chest.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/tournaments/knights/knights_tournament_dialog.h"
#include "game/tournaments/knights/knights_tournament_track.h"
#include "game/ui/buttons/button_event_handler.h"

namespace game::tournaments {
namespace {

// Above the chest's own order.
constexpr int kRaysOrder = 5;
constexpr int kTakenOrder = 50;

constexpr float kFlightTime = 1;
constexpr float kCurveAngle = 90;
constexpr float kCurveLength = 0.2f;
constexpr float kTakeRise = 150;
constexpr float kTakeRiseTime = 0.5f;
// Counted from the start of the rise: the fade runs from 0.4 to 0.8 seconds, and so outlasts the
// rise, which ends at 0.5.
constexpr float kTakeFadeDelay = 0.4f;
constexpr float kTakeFadeTime = 0.4f;

}  // namespace

REGISTER_CLASS(KnightsTournamentChest);

void KnightsTournamentChest::Describe(Fields<KnightsTournamentChest>& fields) {
  fields.Required("_animator", &KnightsTournamentChest::_animator);
  fields.Required("_button", &KnightsTournamentChest::_button);
  fields.Required("_raysEffect", &KnightsTournamentChest::_raysEffect);
  fields.Required("_buttonEventHandler", &KnightsTournamentChest::_buttonEventHandler);
  fields.Required("_canvasGroup", &KnightsTournamentChest::_canvasGroup);
  fields.Required("_canvas", &KnightsTournamentChest::_canvas);
}

void KnightsTournamentChest::Init(Ref<KnightsTournamentDialog> dialog, hud::ChestReward::RewardList rewards) {
  _knightsTournamentDialog = dialog;
  _rewards = std::move(rewards);
  ListenTo(_button);
}

// Nothing here turns it back on. Besides blocking input, the flag makes PlayTakeAnimation finish
// at once, so a chest that still has to play it mustn't be disabled beforehand.
void KnightsTournamentChest::DisableInteractable() {
  _isDisableInteractable = true;
  _buttonEventHandler->SetEnable(false);
  _canvasGroup->SetBlocksRaycasts(false);
}

void KnightsTournamentChest::SetTrack(Ref<KnightsTournamentTrack> track) {
  _track = track;
  Node().SetParent(track->ChestDummy());
}

void KnightsTournamentChest::MoveToDummy(Action onComplete) {
  // The sign of the angle follows the side that the chest comes from, so chests from below and
  // from above the dummy bend in opposite ways.
  FlyHome(Node().LocalPosition().y < 0 ? -kCurveAngle : kCurveAngle, Ease::OutQuad, std::move(onComplete));
}

void KnightsTournamentChest::FlyTo(Ref<SceneObject> dummy, Action onComplete) {
  Node().SetParent(dummy);
  // Takes as long as the flight, so the chest reaches full size on landing. Only the flight
  // reports completion.
  _ltdManager.Play("scale", Tween::Scale(this, 1, kFlightTime));
  FlyHome(-kCurveAngle, Ease::OutCubic, std::move(onComplete));
}

void KnightsTournamentChest::FlyHome(float angle, Ease ease, Action onComplete) {
  // The curve is in local coordinates and ends at zero, so the parent has to be set before this is
  // built.
  const std::vector<Vec2> curve =
      shell::CommonFunctions::BuildFlyCurve(Node().LocalPosition(), kZero, angle, kCurveLength);
  _ltdManager.Play("move", Tween::MoveLocalAlong(this, curve, kFlightTime).Ease(ease), std::move(onComplete));
}

void KnightsTournamentChest::PlayTakeAnimation(bool smoothly, float delay, Action onComplete) {
  // A chest already taken or disabled still answers, so a caller that waits for it isn't held up.
  if (_isDisableInteractable) return onComplete();
  DisableInteractable();
  const auto vanish = [this, onComplete] {
    _canvasGroup->SetAlpha(0);
    Node().SetLocalScale(kZero);
    onComplete();
  };
  // The delay counts only for the animated way; here the chest is gone and onComplete called
  // before the function returns.
  if (!smoothly) return vanish();

  // The layer's name is copied because the call changes the same canvas that it is read from. A
  // chest at order 10 goes to 60, and its rays to 65.
  SetSortingLayerAndOrder(std::string(_canvas->Layer()), _canvas->Order() + kTakenOrder);
  const float top = Node().LocalPosition().y + kTakeRise;
  _ltdManager.Play("move", Tween::MoveLocalY(this, top, kTakeRiseTime).Delay(delay).Ease(Ease::OutQuart));
  // The fade is the last to end, so it carries the callback. The final state is the same as
  // without animation: transparent and scaled to zero.
  _ltdManager.Play("alpha", Tween::Alpha(_canvasGroup, 0, kTakeFadeTime).Delay(delay + kTakeFadeDelay), {this, vanish});
}

void KnightsTournamentChest::OpenBox(Action onComplete) {
  _animator->SetTrigger("open");
  // Completion is timed by the clip's length and doesn't come from the animator, so the names of
  // trigger and clip must both match the animator's.
  _ltdManager.Play("delay", Tween::DelayedCall(this, _animator->ClipLength("chest_open"), std::move(onComplete)));
}

void KnightsTournamentChest::CloseBox(Action onComplete) {
  const float length = _animator->ClipLength("chest_close");
  // A chest that is still on its way in must not open on arrival.
  _ltdManager.TryCancelLtd("move");
  _animator->SetTrigger("close");
  shell::ParticleSystemExtensions::StopAllParticleSystems(_raysEffect, length);
  // Runs under the same key as the wait in OpenBox.
  _ltdManager.Play("delay", Tween::DelayedCall(this, length, std::move(onComplete)));
}

void KnightsTournamentChest::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
  shell::ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(_raysEffect, layer, order + kRaysOrder);
}

bool KnightsTournamentChest::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj) || _isDisableInteractable) return false;
  if (IsPressed(selectedObj, _button)) _knightsTournamentDialog->OpenRewardsPanel(*this);
  // A click that the base class accepts counts as handled even if it wasn't on the button; just
  // the button opens the rewards panel.
  return true;
}

}  // namespace game::tournaments
