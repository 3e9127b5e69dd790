/*
 * Shows one gift as a scaled root with a check mark on top. UpdateState picks the look from
 * whether the locations controller counts the rewards as received, and a tap passes the gift to
 * the progress panel, which opens the list of contents. Init must run first, since state and taps
 * both rely on the rewards and panel it stores.
 */
#include "game/castle/interface/gift_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/locations/locations_controller.h"
#include "game/ui/animation/transition.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

constexpr float kShowTime = 0.3f;
constexpr float kCheckerTime = 0.2f;
constexpr float kHideDelay = 0.2f;

}  // namespace

REGISTER_CLASS_AS(GiftItem, "LocationProgressPanel.GiftItem");

void GiftItem::Describe(Fields<GiftItem>& fields) {
  fields.Required("_root", &GiftItem::_root);
  fields.Required("_button", &GiftItem::_button);
  fields.Required("_checker", &GiftItem::_checker);
  fields.Required("_dummy", &GiftItem::_dummy);
}

void GiftItem::Init(Ref<LocationProgressPanel> panel, Ref<profile::Rewards> rewards, bool isFinal) {
  _locationProgressPanel = panel;
  _rewards = rewards;
  _isFinal = isFinal;
  ListenTo(_button);
}

void GiftItem::UpdateState(bool smoothly) {
  if (Locations().IsRewardsReceived(_rewards)) {
    // Hiding waits for the check mark, so the player sees the tick before the gift goes: 0.2 s to
    // pop, 0.2 s of delay, then 0.3 s to shrink.
    ShowChecker(smoothly, {this, [this, smoothly] { Hide(smoothly, kHideDelay); }});
  } else {
    HideChecker();
    Show(smoothly);
  }
}

void GiftItem::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_scaleLtd, _root, kOne);
}

void GiftItem::Hide(bool smoothly, float delay) {
  ui::Pop(false, smoothly, kShowTime, delay).Scale(_scaleLtd, _root, kZero);
}

void GiftItem::ShowChecker(bool smoothly, Action onComplete) {
  ui::Pop(true, smoothly, kCheckerTime).Scale(_checkerLtd, _checker, kOne, std::move(onComplete));
}

void GiftItem::HideChecker() {
  // A check mark still popping is cancelled first, or its tween could scale it up again after the
  // reset.
  _checkerLtd.Cancel();
  _checker->SetLocalScale(0);
}

void GiftItem::OpenRewardsPanel() {
  // An ordinary gift stops answering once received, but the final one can still be opened.
  if (_isFinal || !Locations().IsRewardsReceived(_rewards)) _locationProgressPanel->OpenRewardsPanel(*this);
}

bool GiftItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj) || Dialogs().IsAnyDialogOpen()) return false;
  if (IsPressed(selectedObj, _button)) OpenRewardsPanel();
  return true;
}

}  // namespace game::castle
