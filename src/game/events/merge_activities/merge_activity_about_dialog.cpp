#include "game/events/merge_activities/merge_activity_about_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"

namespace game::events {
namespace {

constexpr float kFade = 0.85f;
constexpr float kFadeTime = 0.5f;

}  // namespace

REGISTER_CLASS(MergeActivityAboutDialog);

void MergeActivityAboutDialog::Describe(Fields<MergeActivityAboutDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_fade", &MergeActivityAboutDialog::_fade);
  fields.Required("_gamePlayOrderAnimator", &MergeActivityAboutDialog::_gamePlayOrderAnimator);
}

void MergeActivityAboutDialog::Init() {
  _fade->Init();
  _closeButton->HideScale(false);
  OnChangeSafeArea(false);
  OnChangeCanvasSize();
}

void MergeActivityAboutDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void MergeActivityAboutDialog::OnShownComplete() {
  _fade->EnableFade(kFade, kFadeTime);
  _gamePlayOrderAnimator->SetTrigger("show");
  _closeButton->ShowScale(true);
}

bool MergeActivityAboutDialog::EmptyClickHandler() {
  return ClosableDialog::EmptyClickHandler() && Hide(true);
}

bool MergeActivityAboutDialog::Hide(bool needRemove) {
  SetWillBeHide(true);
  _closeButton->HideScale(true);
  HideContent({this, [this, needRemove] { ClosableDialog::Hide(needRemove); }});
  return true;
}

void MergeActivityAboutDialog::HideContent(Action onComplete) {
  const float time = _gamePlayOrderAnimator->ClipLength("hide");
  _gamePlayOrderAnimator->SetTrigger("hide");
  _fade->DisableFade(time);
  _contentAnimationLtd.Cancel();
  _contentAnimationLtd = Tween::DelayedCall(this, time, onComplete);
}

}  // namespace game::events
