/*
 * Drives a building from ruin to finished through animator clips, and reports each stage to the
 * locations controller. Outside a preview, the resting pose comes from the profile. A build goes
 * from OnPurchase to OnStarsArrived, which plays the clip, then to OnBuildComplete and any story
 * dialog, after which the controller hears that all is done. All clips go through PlayAnimation,
 * whose single timer stands for the end of the current clip.
 */
#include "game/castle/locations/build_object.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/castle/locations/location_configuration_error.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"

namespace game::castle {
namespace {

constexpr char kPersonDialogAction[] = "person_dialog";
// The one building whose special stay is a pose of its ruin.
constexpr std::string_view kSpecialWhileUnbuilt = "mantle";
constexpr float kViewSpeed = 1.2f;
constexpr float kSkipSpeed = 4;

}  // namespace

REGISTER_CLASS(BuildObject);

void BuildObject::Describe(Fields<BuildObject>& fields) {
  fields.Base<LocationObject>();
  fields.Optional("_animator", &BuildObject::_animator);
  fields.Operation("SetSpecialStay",
                   static_cast<void (BuildObject::*)(const std::string&)>(&BuildObject::SetSpecialStay));
  fields.Operation("PlaySpecialAnimation", &BuildObject::PlaySpecialAnimation);
}

void BuildObject::WhenCreated() {
  SetAnimatorComponent();
  if (CheckAnimator()) _animator->SetKeepStateWhileDisabled(true);
}

void BuildObject::WhenEnabled() {
  // Coming back into view refreshes the pose from the profile, but not before Init, in a preview,
  // or during a build, whose clip it would cut off.
  if (_isInitialized && !_viewMode && !_buildNow) UpdateAnimationStay();
}

void BuildObject::SetAnimatorComponent() {
  if (!_animator) _animator = Node().Get<Animator>();
}

bool BuildObject::CheckAnimator() const {
  if (_animator) return true;
  LocationConfigurationError::Report(this,
                                     fmt::format("Постройка «{}»: не назначен Animator. В префабе локации назначьте "
                                                 "компонент Animator в поле Animator компонента BuildObject.",
                                                 Node().Name()));
  return false;
}

std::string BuildObject::MissingAnchorMessage() const {
  return fmt::format(
      "Постройка «{}»: не назначена точка строителя. Откройте объект в префабе локации и укажите Transform в поле "
      "Dummy to builder компонента BuildObject.",
      Node().Name());
}

void BuildObject::Init(Ref<Location> location, Ref<castle::BuildObjectSettings> settings) {
  _settings = settings;
  Attach(location, false);
  UpdateAnimationStay();
}

void BuildObject::InitView(Ref<Location> location, Ref<castle::BuildObjectSettings> settings) {
  _settings = settings;
  Attach(location, true);
  // A preview starts as a ruin whatever the profile says.
  SetNotBuiltStay();
}

Ref<LocationObjectSettings> BuildObject::GetObjectSettings() const {
  return _settings;
}

void BuildObject::UpdateAnimationStay() {
  const bool isBuilt = IsBuilt();
  // For most buildings this equals `isBuilt`. For "mantle" it is reversed: unbuilt gives false !=
  // true, so the special stay applies, and built gives true != true, so it doesn't.
  const bool takesSpecialStay = isBuilt != (_settings->GetName() == kSpecialWhileUnbuilt);
  if (takesSpecialStay && IsHaveSpecialStay()) {
    SetSpecialStay();
  } else if (isBuilt) {
    SetBuiltStay();
  } else {
    SetNotBuiltStay();
  }
}

void BuildObject::SetNotBuiltStay() {
  PlayAnimation("no_build_stay", 1, false);
}

void BuildObject::SetBuiltStay() {
  PlayAnimation("build_stay", 1, false);
}

void BuildObject::SetSpecialStay() {
  PlayAnimation(GetSpecialStay(), 1, false);
}

void BuildObject::SetSpecialStay(const std::string& stayName) {
  // A preview must not write to the player's profile.
  if (_viewMode) return;
  Player().SaveSpecialStayLocationObject(_settings->parentLocationSettings->Id(), _settings->GetName(), stayName);
}

bool BuildObject::IsHaveSpecialStay() const {
  return Player().IsHaveSpecialStayLocationObject(_settings->parentLocationSettings->Id(), _settings->GetName());
}

std::string BuildObject::GetSpecialStay() const {
  return Player().GetSpecialStayLocationObject(_settings->parentLocationSettings->Id(), _settings->GetName());
}

float BuildObject::PlayAnimation(const std::string& clip, float speed, bool smoothly, Action onComplete) {
  // The completion of the clip before is dropped, not run early, so a caller whose clip is
  // replaced is never called back.
  _animationLtd.Cancel();
  if (!CheckAnimator()) {
    // Without an animator the completion runs inside this call, so callers must have their state
    // ready before they play a clip.
    onComplete();
    return 0;
  }

  _animationPlayNow = true;
  smoothly ? _animator->SetTrigger(clip) : _animator->Play(clip);
  // In a preview the caller's speed is ignored.
  if (_viewMode) speed = kViewSpeed;
  _animator->SetSpeed(speed);
  const float length = _animator->ClipLength(clip);
  // The flag and the speed are reset before `onComplete`, because that may start another clip,
  // whose own flag and speed would otherwise be overwritten.
  const Action onEnd{this, [this, onComplete] {
                       _animationPlayNow = false;
                       _animator->SetSpeed(1);
                       onComplete();
                     }};
  _animationLtd = Tween::DelayedCall(this, length / speed, onEnd);
  // This is the length at speed 1, not the wait: a clip of 2.4 seconds at speed 1.2 completes
  // after 2 but gives 2.4.
  return length;
}

float BuildObject::PlayBuildAnimation(float speed, bool smoothly, Action onComplete) {
  return PlayAnimation("build", speed, smoothly, std::move(onComplete));
}

void BuildObject::PlaySpecialAnimation(const std::string& clip) {
  PlayAnimation(clip, 1, true);
}

float BuildObject::ViewBuild() {
  return PlayBuildAnimation(1, true);
}

void BuildObject::SetSpeedAnimator(float speed) {
  if (_animator) _animator->SetSpeed(speed);
  const float elapsed = _animationLtd.Elapsed();
  // Only the time that remains is divided: 2 seconds into a wait of 6, speed 4 gives 2 + 4 / 4 =
  // 3, so the completion comes one second from now. `speed` must be above zero.
  _animationLtd.SetDuration(elapsed + (_animationLtd.Duration() - elapsed) / speed);
}

void BuildObject::SpeedUpAnimation() {
  Analytics().CustomEvent("skip_building", "name", GetName());
  SetSpeedAnimator(kSkipSpeed);
}

void BuildObject::OnPurchase() {
  shell::PlayCue("start_build_building");
  LaunchSpecialActionsOnStartBuild();
}

void BuildObject::OnStarsArrived() {
  // Recorded before the clip plays, since the completion looks at these actions and may run within
  // PlayBuildAnimation.
  SetPostBuildActions();
  // The start is announced first: without an animator the build ends inside the call that plays it.
  const float length = _animator ? _animator->ClipLength("build") : 0;
  Analytics().CustomEvent("start_building", "name", GetName());
  // The controller gets the clip's length only if this build has to lock the board, and 0
  // otherwise.
  Locations().OnStartBuildObject(this, CheckNeedLockBoard() ? length : 0);
  PlayBuildAnimation(1, true, {this, &BuildObject::OnBuildComplete});
}

void BuildObject::SetPostBuildActions() {
  // False marks the dialog as still to be shown. No entry is added in a preview, or when the
  // dialog's flag is already in the profile.
  if (!_viewMode && CheckNeedShowPersonDialogAfterBuild()) _postBuildActions[kPersonDialogAction] = false;
}

bool BuildObject::CheckNeedShowPersonDialogAfterBuild() const {
  const Ref<PersonsDialogContent> content = _settings->PersonsDialogAfterBuild();
  return content && !Player().IsHaveFlag(content->GetName());
}

void BuildObject::OnBuildComplete() {
  // Cleared before the controller is told, so that whatever reacts to the news sees the build as
  // over.
  _buildNow = false;
  Locations().OnBuildObjectComplete(this);
  Analytics().CustomEvent("end_building", "name", GetName());
  PlayNextActionAfterBuild();
}

void BuildObject::PlayNextActionAfterBuild() {
  if (_viewMode) return;
  // While the dialog is outstanding this returns early, so the controller gets its final call only
  // after the dialog action counts as complete.
  if (!CheckCompleteAction(kPersonDialogAction)) return ShowShowPersonDialogAfterBuild();
  _postBuildActions.clear();
  Locations().OnAllActionAfterBuildObjectComplete(this);
}

void BuildObject::ShowShowPersonDialogAfterBuild() {
  const Action onDone{this, [this] { OnCompleteActionPostBuild(kPersonDialogAction); }};
  // Checked again because the flag may have been set since the build began; the action then
  // completes at once, without a dialog.
  if (!CheckNeedShowPersonDialogAfterBuild()) return onDone();
  const Ref<PersonsDialogContent> content = _settings->PersonsDialogAfterBuild();
  // The flag is set before the dialog opens, so the same content isn't shown again even if the
  // dialog is never finished.
  Player().SetFlag(content->GetName(), "shown");
  App().MainScene()->OpenPersonsDialog(content, 0, onDone);
}

}  // namespace game::castle
