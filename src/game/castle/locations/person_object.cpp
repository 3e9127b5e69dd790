/*
 * Carries a bought conversation through the build flow of a location. A purchase only plays a cue;
 * the arrival of the stars announces the build to the locations controller and opens the dialog,
 * whose closing calls OnBuildComplete. That reports the build as complete and then, outside view
 * mode, that the actions after it are done too.
 */
#include "game/castle/locations/person_object.h"

#include <fmt/core.h>

#include "engine/core/class_registry.h"
#include "game/castle/locations/location_object_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"

namespace game::castle {

REGISTER_CLASS(PersonObject);

void PersonObject::Init(Ref<Location> location, Ref<castle::PersonObjectSettings> settings) {
  // Stored before Attach, so that GetObjectSettings already has an answer if attaching asks for
  // it.
  _settings = settings;
  Attach(location, false);
}

void PersonObject::InitView(Ref<Location> location, Ref<castle::PersonObjectSettings> settings) {
  _settings = settings;
  Attach(location, true);
}

Ref<LocationObjectSettings> PersonObject::GetObjectSettings() const {
  return _settings;
}

std::string PersonObject::MissingAnchorMessage() const {
  return fmt::format(
      "Персонаж «{}»: не назначена точка строителя. Откройте объект в префабе локации и укажите Transform в поле Dummy "
      "To Builder компонента PersonObject.",
      Node().Name());
}

void PersonObject::OnPurchase() {
  shell::PlayCue("start_build_dialog");
}

void PersonObject::OnStarsArrived() {
  // The start is announced first: a dialog that cannot be created ends the build inside the call that opens it.
  Locations().OnStartBuildPersonObject(this, 0);
  ShowPersonDialog({this, &PersonObject::OnBuildComplete});
}

void PersonObject::ShowPersonDialog(Action onHideComplete) {
  App().MainScene()->OpenPersonsDialog(_settings->PersonsDialog(), 0, std::move(onHideComplete));
}

void PersonObject::OnBuildComplete() {
  // Cleared before the controller hears of the completion, so that whatever it runs in response
  // finds this build already over.
  _buildNow = false;
  Locations().OnBuildPersonObjectComplete(this);
  PlayNextActionAfterBuild();
}

void PersonObject::PlayNextActionAfterBuild() {
  if (!_viewMode) Locations().OnAllActionAfterBuildPersonObjectComplete(this);
}

}  // namespace game::castle
