#include "game/side_events/dig/armor_about_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"

namespace game::side_events {
namespace {

constexpr float kFadeIntensity = 0.85f;
constexpr float kFadeTime = 0.5f;

}  // namespace

REGISTER_CLASS(ArmorAboutDialog);

void ArmorAboutDialog::Describe(Fields<ArmorAboutDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_fade", &ArmorAboutDialog::_fade);
  fields.Required("_gamePlayOrderAnimator", &ArmorAboutDialog::_gamePlayOrderAnimator);
}

void ArmorAboutDialog::Init() {
  _fade->Init();
  _closeButton->HideScale(false);
  OnChangeSafeArea(false);
  OnChangeCanvasSize();
}

void ArmorAboutDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void ArmorAboutDialog::OnShownComplete() {
  _fade->EnableFade(kFadeIntensity, kFadeTime);
  _closeButton->ShowScale(true);
  PlayContent("show", {this, [this] { _isShown = true; }});
}

bool ArmorAboutDialog::Hide(bool needRemove) {
  SetWillBeHide(true);
  _closeButton->HideScale(true);
  _fade->DisableFade(PlayContent("hide", {this, [this, needRemove] { ClosableDialog::Hide(needRemove); }}));
  return true;
}

float ArmorAboutDialog::PlayContent(const std::string& clip, Action onComplete) {
  const float time = _gamePlayOrderAnimator->ClipLength(clip);
  _gamePlayOrderAnimator->SetTrigger(clip);
  _contentAnimationLtd.Cancel();
  _contentAnimationLtd = Tween::DelayedCall(this, time, std::move(onComplete));
  return time;
}

bool ArmorAboutDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  return _isShown && ClosableDialog::GameObjectClickHandler(selectedObj);
}

bool ArmorAboutDialog::EmptyClickHandler() {
  return _isShown && ClosableDialog::EmptyClickHandler() && Hide(true);
}

}  // namespace game::side_events
