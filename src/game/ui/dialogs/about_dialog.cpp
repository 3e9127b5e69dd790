/*
 * Runs a dialog whose contents are animated apart from the dialog itself. Once shown, it dims the
 * scene, brings in the close button and plays the "show" clip; hiding undoes this and leaves the
 * base class's Hide to the end of the "hide" clip. Both clips go through PlayContent, which keeps
 * one pending callback at a time.
 */
#include "game/ui/dialogs/about_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"

namespace game::ui {
namespace {

constexpr float kFadeIntensity = 0.85f;
constexpr float kFadeTime = 0.5f;

}  // namespace

void AboutDialog::Describe(Fields<AboutDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_fade", &AboutDialog::_fade);
  fields.Required("_gamePlayOrderAnimator", &AboutDialog::_gamePlayOrderAnimator);
}

void AboutDialog::Init() {
  _fade->Init();
  _closeButton->HideScale(false);
  OnChangeSafeArea(false);
  OnChangeCanvasSize();
}

void AboutDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void AboutDialog::FadeIn() {
  _fade->EnableFade(kFadeIntensity, kFadeTime);
}

void AboutDialog::OnShownComplete() {
  FadeIn();
  _closeButton->ShowScale(true);
  PlayContent("show", {this, &AboutDialog::OnContentShown});
}

bool AboutDialog::Hide(bool needRemove) {
  // Marked at once, because the base class's Hide is reached only when the clip has ended.
  SetWillBeHide(true);
  _closeButton->HideScale(true);
  // The clip starts first, as the argument, and its length becomes the time of the fade, so that
  // the two run together.
  _fade->DisableFade(PlayContent("hide", {this, [this, needRemove] { ClosableDialog::Hide(needRemove); }}));
  return true;
}

bool AboutDialog::EmptyClickHandler() {
  return ClosableDialog::EmptyClickHandler() && Hide(true);
}

float AboutDialog::PlayContent(const std::string& clip, Action onComplete) {
  const float time = _gamePlayOrderAnimator->ClipLength(clip);
  _gamePlayOrderAnimator->SetTrigger(clip);
  // Drops the callback of the clip before, so that hiding in the middle of "show" does not still
  // lead to OnContentShown.
  _contentAnimationLtd.Cancel();
  _contentAnimationLtd = Tween::DelayedCall(this, time, std::move(onComplete));
  return time;
}

}  // namespace game::ui
