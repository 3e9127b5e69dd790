#include "game/events/battle_pass/dialogs/battle_pass_about_dialog.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/animator_extensions.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"

namespace game::events {

namespace {

constexpr float kFadeIntensity = 0.85f;
constexpr float kFadeTime = 0.5f;

}  // namespace

REGISTER_CLASS(BattlePassAboutDialog);

void BattlePassAboutDialog::Describe(Fields<BattlePassAboutDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_fade", &BattlePassAboutDialog::_fade);
  fields.Required("_gamePlayOrderAnimator", &BattlePassAboutDialog::_gamePlayOrderAnimator);
  fields.Required("_closeButton", &BattlePassAboutDialog::_closeButton);
}

void BattlePassAboutDialog::Init() {
  _fade->Init();
  _closeButton->HideScale(false);
  ListenTo(_closeButton);
  OnChangeSafeArea(false);
  OnChangeCanvasSize();
}

void BattlePassAboutDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

float BattlePassAboutDialog::PlayContent(const std::string& clip) {
  _gamePlayOrderAnimator->SetTrigger(clip);
  return shell::AnimatorExtensions::GetLenghtAnimation(_gamePlayOrderAnimator, {clip});
}

void BattlePassAboutDialog::OnShownComplete() {
  _fade->EnableFade(kFadeIntensity, kFadeTime);
  const float time = PlayContent("show");
  SetIgnoreTime(time);
  _closeButton->ShowScale(true, time);
}

bool BattlePassAboutDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) {
    OnClickCloseButton();
    Hide(true);
  }
  return true;
}

bool BattlePassAboutDialog::EmptyClickHandler() {
  return Dialog::EmptyClickHandler() && Hide(true);
}

bool BattlePassAboutDialog::Hide(bool needRemove) {
  if (WillBeHide()) return false;
  SetWillBeHide(true);
  _closeButton->HideScale(true);
  const float time = PlayContent("hide");
  _fade->DisableFade(time);
  Tween::DelayedCall(this, time, {this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

}  // namespace game::events
