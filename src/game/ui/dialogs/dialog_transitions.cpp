/*
 * Carries a dialog through showing and hiding. `Show` puts the node at its starting place, waits
 * out the delay, marks the state, tells the listeners and the controller, and then animates.
 * `Hide` marks the state, locks and reports before it animates. The immediate forms take the same
 * path without the animation. Each way ends in one completion method, reached from a tween, from a
 * timer as long as the animator's clip, or by a direct call. Starting either way cancels the
 * tweens of the other.
 */
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

constexpr float kFadedScale = 0.5f;
// The knights' dialogs fill the screen, and would lurch from half size.
constexpr float kFadedKnightsScale = 0.9f;

bool Moves(TypeVisualization type) {
  return type == TypeVisualization::Move || type == TypeVisualization::MoveAlpha;
}
bool Scales(TypeVisualization type) {
  return type == TypeVisualization::Scale || type == TypeVisualization::ScaleAlpha;
}
// Text effects are faded apart from the canvas group; `MoveAlpha` fades the group and leaves them
// alone.
bool FadesTextEffects(TypeVisualization type) {
  return type == TypeVisualization::Alpha || type == TypeVisualization::ScaleAlpha;
}
bool Fades(TypeVisualization type) {
  return FadesTextEffects(type) || type == TypeVisualization::MoveAlpha;
}

float StartScale(TypeVisualization visualization, TypeDialog type) {
  if (visualization != TypeVisualization::ScaleAlpha) return visualization == TypeVisualization::Scale ? 0 : 1;
  const bool isKnights = type == TypeDialog::KnightsTournamentState || type == TypeDialog::KnightsTournament ||
                         type == TypeDialog::KnightsTournamentAbout;
  return isKnights ? kFadedKnightsScale : kFadedScale;
}

}  // namespace

// During the delay the state is unchanged, so a second `Show` is accepted: it cancels the first
// wait and starts its own.
bool Dialog::Show(float delay) {
  if (!BeginShow()) return false;
  PrepareShow();
  _delayLtd = Tween::DelayedCall(Node(), delay, {this, [this] {
                                                   StartShow(_showInfo._enableSound);
                                                   // A listener may have sent the dialog away again.
                                                   if (_state == StateDialog::Showing) AnimateShow();
                                                 }});
  return true;
}

bool Dialog::ShowImmediately() {
  if (!BeginShow()) return false;
  Node().SetLocalPosition(kZero);
  StartShow(false);
  if (_state == StateDialog::Showing) ShownComplete();
  return true;
}

bool Dialog::BeginShow() {
  if (IsShowingOrShown()) return false;
  _willBeHide = false;
  Lock();
  CancelTweens();
  return true;
}

// Runs before the delay, so that a dialog that moves, fades or grows does not stand in full view
// while it waits.
void Dialog::PrepareShow() {
  const TypeVisualization type = _showInfo._type;
  Node().SetLocalPosition(Moves(type) ? GetPositionOffScreenByDirection(_showInfo._direction) : kZero);
  if (type == TypeVisualization::Immediate) return;
  Node().SetLocalScale(StartScale(type, Type()));
  _canvasGroup->SetAlpha(Fades(type) ? 0 : 1);
  if (FadesTextEffects(type)) shell::CommonFunctions::SetAlphaForTextEffects(Node(), 0, false);
}

void Dialog::StartShow(bool withSound) {
  // Set before the controller is told, because its fade counts only dialogs that are showing or
  // shown.
  _state = StateDialog::Showing;
  if (withSound) shell::PlayCue(_showInfo._pathToSund);
  OnStarShow.RaiseAndClear();
  Dialogs().WasShowDialog(Type());
}

void Dialog::AnimateShow() {
  const TypeVisualization type = _showInfo._type;
  const float time = _showInfo._time;
  const Action finish{this, &Dialog::ShownComplete};
  if (type == TypeVisualization::Immediate) return finish();
  if (type == TypeVisualization::Animator) return PlayAnimator("show", finish);

  // The tweens take the same time, so completion hangs on the last one made and `ShownComplete`
  // runs once. For `ScaleAlpha` that is the scaling, for `Alpha` the fading.
  Tween last;
  if (FadesTextEffects(type)) shell::CommonFunctions::SetAlphaForTextEffects(Node(), 1, true, time);
  if (Fades(type)) last = _alphaLtd = Tween::Alpha(_canvasGroup, 1, time);
  if (Moves(type)) last = _moveLtd = Tween::MoveLocal(Node(), kZero, time).Ease(_showInfo._tweenType);
  if (Scales(type)) last = _scaleLtd = Tween::Scale(Node(), 1, time).Ease(_showInfo._tweenType);
  last.OnComplete(finish);
}

void Dialog::ShownComplete() {
  _state = StateDialog::Shown;
  Unlock();
  OnShowCompleted.Raise();
  OnShownComplete();
}

bool Dialog::Hide(bool needRemove) {
  if (!BeginHide(needRemove)) return false;
  AnimateHide(_hideInfo._type);
  if (_hideInfo._enableSound) shell::PlayCue(_hideInfo._pathToSund);
  return true;
}

bool Dialog::HideImmediately(bool needRemove) {
  if (!BeginHide(needRemove)) return false;
  AnimateHide(TypeVisualization::Immediate);
  return true;
}

bool Dialog::BeginHide(bool needRemove) {
  if (_state == StateDialog::Hiding) return false;
  _needRemove = needRemove;
  _willBeHide = true;
  _state = StateDialog::Hiding;
  Lock();
  // Must precede `WasHideDialog`, which starts waiting openers only when the list is empty. With
  // `needRemove` false the dialog stays listed, and the queue does not move on.
  if (needRemove) Dialogs().RemoveDialog(this);
  // Also stops a show that is still waiting out its delay, which would otherwise bring the dialog
  // back.
  CancelTweens();
  OnStarHide.RaiseAndClear();
  Dialogs().WasHideDialog(Type());
  return true;
}

void Dialog::AnimateHide(TypeVisualization type) {
  const float time = _hideInfo._time;
  const Ease ease = _hideInfo._tweenType;
  const Action finish{this, &Dialog::HideComplete};
  if (type == TypeVisualization::Immediate || type == TypeVisualization::Animator) {
    const bool isImmediate = type == TypeVisualization::Immediate;
    // The hide may have cut a show short, so the node is put back in place before the clip plays.
    Node().SetLocalPosition(kZero);
    _canvasGroup->SetAlpha(isImmediate ? 0 : 1);
    if (isImmediate) return finish();
    Node().SetLocalScale(1);
    return PlayAnimator("hide", finish);
  }

  Tween last;
  if (FadesTextEffects(type)) shell::CommonFunctions::SetAlphaForTextEffects(Node(), 0, true, time / 2);
  if (Fades(type)) last = _alphaLtd = Tween::Alpha(_canvasGroup, 0, time).Ease(ease);
  if (Moves(type)) {
    last = _moveLtd = Tween::MoveLocal(Node(), GetPositionOffScreenByDirection(_hideInfo._direction), time).Ease(ease);
  }
  // With fading, half size is enough, since the alpha takes the dialog out of sight; without it
  // the node must shrink to nothing.
  if (Scales(type)) last = _scaleLtd = Tween::Scale(Node(), Fades(type) ? kFadedScale : 0, time).Ease(ease);
  last.OnComplete(finish);
}

void Dialog::HideComplete() {
  _state = StateDialog::Hidden;
  Unlock();
  // Listeners run before the node is destroyed, so they can still use the dialog.
  OnHideComplete.RaiseAndClear();
  if (_needRemove) {
    Destroy(Node());
    // The templates of what it was built from go with it, unless something else still uses them.
    Assets::UnloadUnused();
  }
  OnHiddenComplete();
}

// A missing animator is reported and `onComplete` still called, so that the dialog does not stay
// locked halfway. Otherwise a timer of the clip's length marks the end.
void Dialog::PlayAnimator(const std::string& state, Action onComplete) {
  if (!_animator) {
    shell::Log::Assert(Node().Name() + " is shown by an animator, but has none");
    return onComplete();
  }
  _animator->Play(state);
  _animatorLtd = Tween::DelayedCall(Node(), _animator->ClipLength(state), onComplete);
}

float Dialog::GetTime(const VisualizationInfo& info, std::string_view clip) const {
  if (info._type == TypeVisualization::Animator) return _animator ? _animator->ClipLength(clip) : 0;
  return info._type == TypeVisualization::Immediate ? 0 : info._time;
}

void Dialog::CancelTweens() {
  for (const Tween& tween : {_delayLtd, _moveLtd, _scaleLtd, _alphaLtd, _animatorLtd}) tween.Cancel();
}

void Dialog::CoverScene(SceneObject& backdrop) {
  const shell::MainScene& scene = *App().MainScene();
  backdrop.SetSize(scene.SizeScene());
  // Only the height is lined up with the scene; x stays as it was.
  backdrop.SetLocalPosition({backdrop.LocalPosition().x, backdrop.Parent()->ToLocal(scene.Node().WorldPosition()).y});
}

// Half the canvas plus half the dialog puts a centred dialog just outside. A canvas 1000 wide and
// a dialog 600 wide give 800 for `kLeft`, which leaves the dialog's near edge 500 from the centre,
// on the canvas's border. A direction other than these four gives `kZero`, so nothing moves.
Vec2 Dialog::GetPositionOffScreenByDirection(Vec2 direction) const {
  for (const Vec2 side : {kLeft, kUp, kRight, kDown}) {
    if (Approximately(direction, side)) return side * (App().MainScene()->SizeCanvas() + Node().Size()) / 2;
  }
  return kZero;
}

}  // namespace game::ui
