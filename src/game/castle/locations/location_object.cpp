/*
 * Takes an object from its builder through the payment to the actions that follow the build.
 * CreateBuilder puts a builder on the castle screen and connects its drag to TryBuildObject, which
 * pays, sends the stars flying and, on their arrival, hands over to OnStarsArrived of the derived
 * class. _postBuildActions then says what is still due, and OnCompleteActionPostBuild marks
 * entries and asks for the next. Attach has to come before the builder methods, since they find
 * their place through _parentLocation.
 */
#include "game/castle/locations/location_object.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/core/class_registry.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/interface/star_panel.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_configuration_error.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/decorations/build_complete_particles.h"

namespace game::castle {
namespace {

constexpr std::string_view kBuilderPath = "Locations/BuilderObjects/BuilderObject";
constexpr float kGlitterLife = 5;

}  // namespace

void LocationObject::Describe(Fields<LocationObject>& fields) {
  fields.Base<SpecialActionsHolder>();
  fields.Optional("_specialActionsStarter", &LocationObject::_specialActionsStarter);
  fields.Optional("_dummyToBuilder", &LocationObject::_dummyToBuilder);
  fields.Operation("AddBuildCompleteParticles", &LocationObject::AddBuildCompleteParticles);
}

void LocationObject::Attach(Ref<Location> location, bool viewMode) {
  _parentLocation = location;
  _viewMode = viewMode;
  _isInitialized = true;
}

std::string LocationObject::GetName() const {
  return PlainName(Node().Name());
}

bool LocationObject::IsBuilt() const {
  // The answer comes from the player's flags, not from a field here, so ForceBuild and
  // RemoveBuildFlag need no update of the object.
  return LocationSettings::CheckBuiltLocationObjects(GetObjectSettings());
}

void LocationObject::CreateBuilder() {
  if (_builderObject) return;
  // Without an anchor there is no place for a builder. The mistake is reported and _builderObject
  // stays null, which showing, hiding, placing and removing all accept.
  if (!_dummyToBuilder) return LocationConfigurationError::Report(this, MissingAnchorMessage());

  _builderObject = Assets::Instantiate<castle::BuilderObject>(kBuilderPath);
  _builderObject->Init(GetObjectSettings());
  _builderObject->Hide(false);
  _builderObject->OnDragComplete = {this, &LocationObject::TryBuildObject};
  WithRestingAnchor([this](Vec2 anchor) { App().MainScene()->MainScreen->AddBuilderObjects(_builderObject, anchor); });
}

void LocationObject::UpdateSafePositionBuilder() {
  if (!_builderObject) return;
  WithRestingAnchor([this](Vec2 anchor) {
    const Vec2 place = App().MainScene()->MainScreen->GetSafePositionForBuilder(_builderObject, anchor);
    _builderObject->Node().SetLocalPosition(place);
  });
}

void LocationObject::WithRestingAnchor(FunctionView<void(Vec2)> use) const {
  SceneObject& location = _parentLocation->Node();
  const Vec2 position = location.LocalPosition();
  // The location may be shifted at this moment, and the anchor moves with it. With the location at
  // x = 300 and the anchor 100 to its right, the anchor would be read at 400; at zero it is read
  // at 100, if the parents add nothing. The old position is put back after `use`, so `use` must
  // not move the location itself.
  location.SetLocalPosition(kZero);
  use(_dummyToBuilder->WorldPosition());
  location.SetLocalPosition(position);
}

void LocationObject::ShowBuilder(bool smoothly, float delay) {
  if (_builderObject) _builderObject->Show(smoothly, delay);
}

void LocationObject::HideBuilder(bool smoothly, float delay) {
  if (_builderObject) _builderObject->Hide(smoothly, delay);
}

void LocationObject::RemoveBuilder() {
  // The field is emptied before Remove runs, so anything that asks during the removal already
  // finds no builder.
  if (_builderObject) std::exchange(_builderObject, nullptr)->Remove(true);
}

// A builder hangs in the castle screen, and would outlive a location that is replaced before it is finished.
void LocationObject::WhenDestroyed() {
  if (_builderObject) Destroy(Ref<SceneObject>(_builderObject->Node()));
}

bool LocationObject::TryBuildObject() {
  const Ref<shell::MainScene> scene = App().MainScene();
  // The call both tests and pays. If it fails, no build state here has changed; only the builder
  // closes and the player is offered a game.
  if (!Player().BuildObject(*GetObjectSettings())) {
    _builderObject->Close(true);
    scene->OpenPlayToBuildLocation();
    return false;
  }

  OnPurchase();
  _builderObject->OnStartBuild();
  _buildNow = true;
  Locations().OnStartFlyStartsForBuild();
  App().TutorialController().OnStartBuildObject();
  // The builder has to stay until the stars arrive, since they take off from its StarDummy. It is
  // removed before OnStarsArrived, so the derived class starts its show without a builder in the
  // way.
  const Action onArrival{this, [this] {
                           RemoveBuilder();
                           OnStarsArrived();
                         }};
  // StartFlyStar returns the time for which the scene is to ignore, so the pause follows the
  // flight.
  scene->SetIgnoreTime(
      CastleHud().StarPanel()->StartFlyStar(_builderObject->StarDummy(), GetObjectSettings()->GetCost(), onArrival));
  return true;
}

void LocationObject::ForceBuild() {
  Player().ForceBuildObject(*GetObjectSettings());
}

void LocationObject::RemoveBuildFlag() {
  Player().RemoveBuildFlag(*GetObjectSettings());
}

void LocationObject::LaunchSpecialActionsOnStartBuild() {
  SpecialActionsHolder::LaunchSpecialActionsOnStartBuild();
  // The object's own actions start first, then those of the separate starter, if one is assigned.
  if (_specialActionsStarter) _specialActionsStarter->LaunchSpecialActionsOnStartBuild();
}

void LocationObject::AddBuildCompleteParticles() {
  // The same clips play in previews, which get neither sparkles nor sounds.
  if (_viewMode) return;
  for (const Ref<ParticleSystem>& glitter : ui::BuildCompleteParticles::AddTo(Node())) {
    glitter->Play();
    shell::PlayCue("building_particles");
    Tween::DelayedCall(glitter, kGlitterLife, {glitter, [glitter] { Destroy(Ref<SceneObject>(glitter->Node())); }});
  }
}

bool LocationObject::CheckCompleteAllActionsAfterBuild() const {
  // An empty list counts as complete, so objects with nothing to follow never hold back
  // ShowBuilders.
  return std::ranges::all_of(_postBuildActions, [](const auto& action) { return action.second; });
}

bool LocationObject::CheckCompleteAction(const std::string& name) const {
  const bool* isDone = _postBuildActions.Find(name);
  return !isDone || *isDone;
}

void LocationObject::OnCompleteActionPostBuild(const std::string& name) {
  if (bool* isDone = _postBuildActions.Find(name)) *isDone = true;
  // Asked for even when the name is not listed, so an override must cope with a call after which
  // nothing new is done.
  PlayNextActionAfterBuild();
}

bool LocationObject::CheckNeedLockBoard() const {
  // Looks at whether entries exist, not at whether they are done: completing an action only marks
  // it, and the lock lasts until the list is emptied.
  return !_viewMode && !_postBuildActions.empty();
}

}  // namespace game::castle
