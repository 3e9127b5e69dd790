/*
 * Holds a backdrop over the scene until the dialog is hidden from outside or its own countdown
 * runs out.
 */
#include "game/ui/dialogs/common/wait_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "game/ui/effects/fade.h"

namespace game::ui {
namespace {

constexpr float kFade = 0.6f;
constexpr float kFadeTime = 0.2f;

}  // namespace

REGISTER_CLASS(WaitDialog);

void WaitDialog::Describe(Fields<WaitDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_fade", &WaitDialog::_fade);
}

void WaitDialog::Init() {
  _fade->Init();
  OnChangeSafeArea(false);
  _fade->EnableFade(kFade, kFadeTime);
  // Comes after the safe area is applied, in case that moves the backdrop's parent.
  UpdateSizeAndPositionFade();
}

void WaitDialog::UpdateSizeAndPositionFade() {
  CoverScene(_fade->Node());
}

void WaitDialog::Tick() {
  Dialog::Tick();
  _waitTime -= Time::Delta();
  if (_waitTime <= 0) Hide(true);
}

bool WaitDialog::Hide(bool needRemove) {
  // `Tick` calls this in each frame once the time is up; without the check the backdrop's fade-out
  // would restart while the dialog goes.
  if (WillBeHide()) return false;
  _fade->DisableFade(kFadeTime);
  return Dialog::Hide(needRemove);
}

}  // namespace game::ui
