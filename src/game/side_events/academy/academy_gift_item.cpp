/*
 * Draws one gift and swaps it for a check mark once it is received. The dialog calls Init first,
 * which fills the pack and hides the mark, and then UpdateState for gifts already paid. The gift
 * and its mark are scaled by separate tweens, so that one can leave while the other stays.
 */
#include "game/side_events/academy/academy_gift_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/side_events/academy/academy_dialog.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

constexpr float kShowTime = 0.3f;
constexpr float kCheckerTime = 0.2f;

}  // namespace

REGISTER_CLASS(AcademyGiftItem);

void AcademyGiftItem::Describe(Fields<AcademyGiftItem>& fields) {
  fields.Required("_root", &AcademyGiftItem::_root);
  fields.Required("_button", &AcademyGiftItem::_button);
  fields.Required("_checker", &AcademyGiftItem::_checker);
  fields.Required("_dummy", &AcademyGiftItem::_dummy);
}

void AcademyGiftItem::Init(Ref<AcademyDialog> academyDialog, std::vector<Ref<profile::RewardSettings>> rewardSettings) {
  _academyDialog = academyDialog;
  // The item owns this pack for as long as it lives; RewardSettings hands out a reference to it,
  // which the dialog uses for paying and presenting.
  _rewardSettings->rewards = std::move(rewardSettings);
  ListenTo(_button);
  HideChecker();
}

void AcademyGiftItem::UpdateState(bool isReceived, bool smoothly) {
  if (isReceived) {
    ShowChecker(smoothly);
    // The gift starts to shrink after the time that the mark takes to appear, 0.2, and takes 0.3
    // itself.
    Hide(smoothly, kCheckerTime);
  } else {
    HideChecker();
    Show(smoothly);
  }
}

bool AcademyGiftItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _academyDialog->OpenRewardsPanel(*this);
  return true;
}

void AcademyGiftItem::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_scaleLtd, _root, kOne);
}

void AcademyGiftItem::Hide(bool smoothly, float delay) {
  ui::Pop(false, smoothly, kShowTime, delay).Scale(_scaleLtd, _root, kZero);
}

void AcademyGiftItem::ShowChecker(bool smoothly) {
  ui::Pop(true, smoothly, kCheckerTime).Scale(_scaleCheckerLtd, _checker, kOne);
}

void AcademyGiftItem::HideChecker() {
  // A tween still running would overwrite the zero scale set next.
  _scaleCheckerLtd.Cancel();
  _checker->SetLocalScale(0);
}

}  // namespace game::side_events
