/*
 * Ties the objects of a location to their settings, answers which of them can be built, and
 * replays builds one at a time. Init prepares the playable location and listens to dialogs, while
 * InitView prepares a preview that shifts its drawing orders instead. One of them must run before
 * the queries on availability and rewards, because these read _settings. In a replay
 * ViewLocationObjects starts one building and stores the rest of the work in
 * _allAnimationComplete; Tick runs that once no object is animating.
 */
#include "game/castle/locations/location.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/class_registry.h"
#include "engine/ui/sorting_group.h"
#include "game/castle/locations/build_object.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/castle/locations/person_object.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/bubbles/simple_bubble.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

constexpr float kEffectScale = 1.3f;
constexpr float kEffectTime = 4;

constexpr std::string_view kWarningPath = "Interface/Bubbles/OnlyTextBubble";
constexpr int kWarningTextId = 44;
constexpr int kWarningOrder = 1000;
constexpr Vec2 kWarningStart{0, 80};
constexpr Vec2 kWarningEnd{0, 130};
constexpr float kWarningDelay = 0.3f;
constexpr float kWarningFadeTime = 0.3f;
constexpr float kWarningRiseTime = 0.8f;
constexpr float kWarningIgnoreTime = 2;
// Counted from the call, the bubble has risen at 0.3 + 0.8 = 1.1 and faded out at 1.4, so it is
// gone before the screen changes at 1.7. A longer rise or fade has to keep within this delay.
constexpr float kWarningLeaveDelay = 1.7f;

// Everything on and below `root` that has a place of its own in the drawing order.
void ForEachSorted(const SceneObject& root, FunctionView<void(SortingOrder&)> visit) {
  for (const Ref<SortingGroup>& group : root.GetAllInChildren<SortingGroup>(true)) visit(*group);
  for (const Ref<ParticleSystem>& effect : root.GetAllInChildren<ParticleSystem>(true)) {
    // Effects without sorting of their own are passed over, so neither a layer nor an order shift
    // is applied to them.
    if (effect->OwnSorting()) visit(*effect);
  }
}

Location::Objects Where(Location::Objects objects, FunctionView<bool(const LocationObject&)> keep) {
  // The list comes in by value, so the filter works on its own copy and one query can be fed into
  // the next.
  std::erase_if(objects, [&](const Ref<LocationObject>& object) { return !keep(*object); });
  return objects;
}

}  // namespace

REGISTER_CLASS(Location);

void Location::Describe(Fields<Location>& fields) {
  // The only required field, since both Init and InitView read its size without a null check.
  fields.Required("_root", &Location::_root);
  fields.Optional("_buildObjectContainer", &Location::_buildObjectContainer);
  fields.Optional("_personObjectContainer", &Location::_personObjectContainer);
  fields.Optional("_buildObjects", &Location::_buildObjects);
  fields.Optional("_personObjects", &Location::_personObjects);
}

void Location::Init(Ref<castle::LocationSettings> settings) {
  // Has to be set before builders are created, because the choice of available objects asks
  // _settings.
  _settings = settings;
  SetLayer("Location");
  _sizeRoot = _root->Size();
  for (const auto& building : _buildObjects)
    building->Init(this, settings->GetBuildObjectSettings(building->GetName()));
  for (const auto& person : _personObjects) person->Init(this, settings->GetPersonObjectSettings(person->GetName()));
  KeepAnimatorStates();
  CreateBuilderForAvailableLocationObjects(1);

  // Only the playable location subscribes; InitView leaves this out, so dialogs do not create or
  // hide builders in a preview.
  Dialogs().OnCreateDialog.Add({this, &Location::OnCreateDialog});
  Dialogs().OnShowDialog.Add({this, &Location::OnShowDialog});
  Dialogs().OnHideDialog.Add({this, &Location::OnHideDialog});
}

void Location::InitView(int locationId, std::string_view sortingLayer, int deltaSortingOrder) {
  _viewMode = true;
  _settings = LocationsController::GetLocationSettings(locationId);
  SetLayer(sortingLayer);
  _deltaSortingOrder = deltaSortingOrder;
  _sizeRoot = _root->Size();
  for (const auto& building : _buildObjects) {
    building->InitView(this, _settings->GetBuildObjectSettings(building->GetName()));
  }
  for (const auto& person : _personObjects)
    person->InitView(this, _settings->GetPersonObjectSettings(person->GetName()));
  KeepAnimatorStates();
  // The shift is added to the order each item already has, which keeps their order among
  // themselves: with a shift of 100, orders 5 and 7 become 105 and 107. A second call would add it
  // again.
  ForEachSorted(Node(), [this](SortingOrder& sorted) { sorted.SetOrder(sorted.Order() + _deltaSortingOrder); });
}

void Location::SetLayer(std::string_view layer) {
  _currentLayer = layer;
  ForEachSorted(Node(), [this](SortingOrder& sorted) { sorted.SetLayer(_currentLayer); });
}

void Location::KeepAnimatorStates() {
  // OnDisableScreen switches the whole node off. Animators are told to keep their state so that
  // buildings look the same when the screen comes back.
  for (const Ref<Animator>& animator : Node().GetAllInChildren<Animator>(true))
    animator->SetKeepStateWhileDisabled(true);
}

Location::Objects Location::GetLocationObjects() const {
  Objects all(_buildObjects.begin(), _buildObjects.end());
  all.insert(all.end(), _personObjects.begin(), _personObjects.end());
  return all;
}

Location::Objects Location::GetLocationObjectsAvailableForBuild() const {
  return Where(GetLocationObjects(), [this](const LocationObject& object) {
    // IsBuilt is tested first, so the group of a built object is never looked up, and a missing
    // group is reported only for objects still to be built.
    return !object.IsBuilt() && _settings->IsObjectAvailableToBuilt(object.GetObjectSettings());
  });
}

Location::Objects Location::GetLocationObjectsReadyForBuild() const {
  return Where(GetLocationObjectsAvailableForBuild(), [](const LocationObject& object) {
    // Each cost is compared with the player's stars by itself, not as a sum, so the stars may not
    // suffice for the whole list.
    return Player().IsHaveCountStar(object.GetObjectSettings()->GetCost());
  });
}

Location::Objects Location::GetBuildNowObjects() const {
  return Where(GetLocationObjects(), [](const LocationObject& object) { return object.BuildNow(); });
}

Ref<LocationObject> Location::GetLocationObject(Ref<LocationObjectSettings> settings) const {
  for (const Ref<LocationObject>& object : GetLocationObjects()) {
    // Settings are compared by identity, not by name, so the caller must pass the same asset that
    // the object was given.
    if (object->GetObjectSettings() == settings) return object;
  }
  return nullptr;
}

bool Location::CheckBuildNowObjects() const {
  return std::ranges::any_of(_buildObjects, &LocationObject::BuildNow);
}

bool Location::CheckAllActionAfterBuildComplete() const {
  return std::ranges::all_of(GetLocationObjects(), &LocationObject::CheckCompleteAllActionsAfterBuild);
}

void Location::SpeedUpBuild() {
  for (const Ref<LocationObject>& object : GetBuildNowObjects()) object->SpeedUpAnimation();
}

void Location::PassLocation() {
  for (const Ref<LocationObject>& object : GetLocationObjects()) object->ForceBuild();
}

void Location::RemoveBuildFlags() {
  for (const Ref<LocationObject>& object : GetLocationObjects()) object->RemoveBuildFlag();
}

std::vector<Ref<profile::Rewards>> Location::GetAvailableRewardsForBuild() const {
  std::vector<Ref<profile::Rewards>> due = _settings->GetRewards();
  // Keeps the first packs of the copied list, as packs are earned in list order: with three packs
  // and two earned, ids 0 and 1 stay. The count is capped at the size of the list, so this never
  // adds empty entries.
  due.resize(static_cast<size_t>(_settings->GetCountEarnedRewards()));
  std::erase_if(due, [this](Ref<profile::Rewards> pack) {
    return Player().IsLocationRewardsReceived(_settings->Id(), GetRewardsId(pack));
  });
  return due;
}

int Location::GetRewardsId(Ref<profile::Rewards> rewards) const {
  return _settings->GetRewardsId(rewards);
}

Ref<profile::Rewards> Location::GetFinalRewards() const {
  return _settings->GetFinalRewards();
}

void Location::ViewBuild() {
  // Clears the playing flags that an earlier replay may have left on the buildings; otherwise Tick
  // would go on waiting for them.
  ForceCompleteAnimation();
  ViewLocationObjects(_settings->GetLocationObjectSettingsSortingByGroup(), {});
}

void Location::ViewLocationObjects(std::vector<Ref<LocationObjectSettings>> objects, Action onComplete) {
  // The end of the chain: each round removes one entry, and the caller's action runs when none is
  // left.
  if (objects.empty()) return onComplete();
  // Only buildings have a build to replay, so persons are passed over: from person, A, B the first
  // pick is A and the next is B.
  const auto next = std::ranges::find_if(
      objects, [this](Ref<LocationObjectSettings> settings) { return GetLocationObject(settings).Is<BuildObject>(); });
  if (next == objects.end()) return;

  // Must come before the erase, which makes `next` invalid.
  GetLocationObject(*next)->ViewBuild();
  objects.erase(next);
  _needCheckCompleteAllAnimations = true;
  // The action holds its own copy of the shortened list and is run from Tick, so the next build
  // waits for this one's animation.
  _allAnimationComplete = {this, [this, objects, onComplete] { ViewLocationObjects(objects, onComplete); }};
}

void Location::ForceCompleteAnimation() {
  for (const Ref<BuildObject>& building : _buildObjects) building->ForceCompleteAnimation();
}

void Location::Tick() {
  if (!_needCheckCompleteAllAnimations) return;
  if (std::ranges::any_of(GetLocationObjects(), &LocationObject::AnimationPlayNow)) return;
  // Cleared before the call, because the action may start the next build and set the flag again.
  // Clearing it afterwards would wipe that out and stop the replay.
  _needCheckCompleteAllAnimations = false;
  _allAnimationComplete();
}

void Location::PlayScaleEffect(Action onComplete) {
  // A scale effect still running would go on changing the same scale, so it is cancelled before
  // the jump to the starting size.
  _scaleEffectLtd.Cancel();
  Node().SetLocalScale(kEffectScale);
  _scaleEffectLtd = Tween::Scale(this, 1, kEffectTime).Ease(Ease::OutQuart).OnComplete(std::move(onComplete));
}

void Location::CreateNotEnoughCoinsWarning(Ref<SceneObject> parent) {
  const Ref<ui::SimpleBubble> bubble = Assets::Instantiate<ui::SimpleBubble>(kWarningPath, parent);
  // Without a bubble the method ends here, before the ignore time is set or the change of screen
  // is planned.
  if (!bubble) return shell::Log::Assert();

  // The ignore time of 2 is longer than the leave delay of 1.7, so it still runs when the screen
  // changes.
  App().MainScene()->SetIgnoreTime(kWarningIgnoreTime);
  Tween::DelayedCall(this, kWarningLeaveDelay, [] {
    App().MainScene()->ScreensController->ChangeScreenById(shell::ScreensController::kBoardScreen, true, false);
  });

  bubble->Init();
  bubble->SetText(kWarningTextId);
  bubble->SetLocalPosition(kWarningStart, false);
  bubble->SetSortingLayerAndOrder("OverLocation", kWarningOrder);
  // Hidden at once, so that the delayed Show has something to fade in from.
  bubble->Hide(false);
  bubble->Show(true, kWarningFadeTime, kWarningDelay);
  // Handed to the final Hide as its completion, so the bubble is destroyed only after it has risen
  // and faded out.
  const Action destroy{bubble, [bubble] { Destroy(Ref<SceneObject>(bubble->Node())); }};
  bubble->SetLocalPosition(kWarningEnd, true, kWarningRiseTime, kWarningDelay,
                           {bubble, [bubble, destroy] { bubble->Hide(true, kWarningFadeTime, 0, destroy); }});
}

}  // namespace game::castle
