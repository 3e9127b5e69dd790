#include "game/tournaments/dialogs/tournament_about_dialog.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"

namespace game::tournaments {
namespace {

constexpr float kFadeIntensity = 0.85f;
constexpr float kFadeTime = 0.5f;

// The layers of a chest, from the back.
constexpr int kBoxTop2Order = 5;
constexpr int kBoxTopOrder = 6;
constexpr int kRaysOrder = 7;
constexpr int kBoxFillingOrder = 8;
constexpr int kBoxBaseOrder = 10;

}  // namespace

REGISTER_CLASS(KnightsTournamentAboutDialog);
REGISTER_CLASS(JumpingContestTournamentAboutDialog);
REGISTER_CLASS(ArchersTournamentAboutDialog);

void TournamentAboutDialog::Describe(Fields<TournamentAboutDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_fade", &TournamentAboutDialog::_fade);
  fields.Required("_gamePlayOrderAnimator", &TournamentAboutDialog::_gamePlayOrderAnimator);
}

void TournamentAboutDialog::Init() {
  _fade->Init();
  _closeButton->HideScale(false);
  OnChangeSafeArea(false);
  OnChangeCanvasSize();
}

void TournamentAboutDialog::OnShownComplete() {
  _fade->EnableFade(kFadeIntensity, kFadeTime);
  _gamePlayOrderAnimator->SetTrigger("show");
  _closeButton->ShowScale(true);
}

bool TournamentAboutDialog::Hide(bool needRemove) {
  SetWillBeHide(true);
  _closeButton->HideScale(true);
  const float time = _gamePlayOrderAnimator->ClipLength("hide");
  _gamePlayOrderAnimator->SetTrigger("hide");
  _fade->DisableFade(time);
  Tween::DelayedCall(this, time, {this, [this, needRemove] { ClosableDialog::Hide(needRemove); }});
  return true;
}

bool TournamentAboutDialog::EmptyClickHandler() {
  return ClosableDialog::EmptyClickHandler() && Hide(true);
}

void TournamentAboutDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void JumpingContestTournamentAboutDialog::Describe(Fields<JumpingContestTournamentAboutDialog>& fields) {
  fields.Base<TournamentAboutDialog>();
  fields.Required("_boxTop2Canvas", &JumpingContestTournamentAboutDialog::_boxTop2Canvas);
}

void JumpingContestTournamentAboutDialog::Init() {
  TournamentAboutDialog::Init();
  Raise(_boxTop2Canvas, kBoxTop2Order);
}

void ArchersTournamentAboutDialog::Describe(Fields<ArchersTournamentAboutDialog>& fields) {
  fields.Base<TournamentAboutDialog>();
  fields.Required("_boxBaseCanvas", &ArchersTournamentAboutDialog::_boxBaseCanvas);
  fields.Required("_boxFillingCanvas", &ArchersTournamentAboutDialog::_boxFillingCanvas);
  fields.Required("_effectRays", &ArchersTournamentAboutDialog::_effectRays);
  fields.Required("_boxTopCanvas", &ArchersTournamentAboutDialog::_boxTopCanvas);
  fields.Required("_boxTop2Canvas", &ArchersTournamentAboutDialog::_boxTop2Canvas);
}

void ArchersTournamentAboutDialog::Init() {
  TournamentAboutDialog::Init();
  Raise(_boxBaseCanvas, kBoxBaseOrder);
  Raise(_boxFillingCanvas, kBoxFillingOrder);
  Raise(_effectRays, kRaysOrder);
  Raise(_boxTopCanvas, kBoxTopOrder);
  Raise(_boxTop2Canvas, kBoxTop2Order);
}

}  // namespace game::tournaments
