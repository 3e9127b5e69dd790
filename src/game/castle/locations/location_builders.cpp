/*
 * Creates, shows, hides and tracks the builders that belong to a location's objects. Dialog and
 * screen events lead here: hiding needs no condition, while ShowBuilders refuses as long as
 * actions after a build are pending or CheckNeedHideBuilders says so. _openBuilderObjects lists
 * the open builders. Opening one hides the others and the sides of the HUD, and closing it brings
 * them back if nothing else stands in the way.
 */
#include <algorithm>

#include "game/castle/builders/builder_object.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

using ui::TypeDialog;

constexpr float kShowInterval = 0.2f;
constexpr float kHideInterval = 0.1f;

}  // namespace

std::vector<Ref<BuilderObject>> Location::GetAllBuilderObjects() const {
  std::vector<Ref<BuilderObject>> builders;
  for (const Ref<LocationObject>& object : GetLocationObjects()) {
    if (object->BuilderObject()) builders.push_back(object->BuilderObject());
  }
  return builders;
}

void Location::CreateBuilderForAvailableLocationObjects(int framesToWait) {
  const Action create{this, [this] {
                        // The available objects are looked up when the deferred action runs, not
                        // when it is requested. CreateBuilder skips objects that have a builder,
                        // so repeated calls add no second one.
                        for (const auto& object : GetLocationObjectsAvailableForBuild()) object->CreateBuilder();
                        ShowBuilders(0);
                      }};
  App().DeferExecution(framesToWait, create);
}

void Location::ShowBuilders(float delay) {
  if (!CheckAllActionAfterBuildComplete() || CheckNeedHideBuilders()) return;
  for (const Ref<LocationObject>& object : GetLocationObjects()) {
    if (!object->BuilderObject()) continue;
    object->ShowBuilder(true, delay);
    // Only objects with a builder use up an interval: from a delay of 0, three builders appear at
    // 0, 0.2 and 0.4.
    delay += kShowInterval;
  }
}

void Location::HideBuilders(float delay) {
  for (const Ref<LocationObject>& object : GetLocationObjects()) {
    if (!object->BuilderObject()) continue;
    object->HideBuilder(true, delay);
    delay += kHideInterval;
  }
}

void Location::ShowAllBuilders() {
  if (CheckNeedHideBuilders()) return;
  for (const Ref<BuilderObject>& builder : GetAllBuilderObjects()) {
    // Builders on their way out must not be brought back, and those already shown need no second
    // Show.
    if (!builder->WellBeRemove() && !builder->IsShown()) builder->Show(true);
  }
}

bool Location::CheckNeedHideBuilders() const {
  if (_viewMode) return false;
  if (Dialogs().IsAnyDialogOpen()) return true;
  // Settings are null until Init or InitView. While the player is in location 1, no greeting is
  // waited for.
  if (!_settings || Player().GetCurrentLocationId() == 1) return false;
  const Ref<PersonsDialogContent> greeting = _settings->PersonsDialogAfterTransition();
  return greeting && !Player().IsHaveFlag(greeting->GetName());
}

void Location::UpdateSafePositionBuilders() {
  for (const Ref<LocationObject>& object : GetLocationObjects()) object->UpdateSafePositionBuilder();
}

void Location::OpenBuilderObject(Ref<BuilderObject> builder) {
  // Opening a builder twice raises no second event.
  if (std::ranges::find(_openBuilderObjects, builder) != _openBuilderObjects.end()) return;
  _openBuilderObjects.push_back(builder);
  OnOpenBuilderObject.Raise(builder);
  for (const Ref<BuilderObject>& other : GetAllBuilderObjects()) {
    if (other != builder && other->IsShown()) other->Hide(true);
  }
  CastleHud().HideLeftAndRightHud(true, 0);
}

void Location::CloseBuilderObject(Ref<BuilderObject> builder) {
  // A builder that is not listed, for example after RemoveBuilderObject, changes neither the other
  // builders nor the HUD.
  if (std::erase(_openBuilderObjects, builder) == 0) return;
  ShowAllBuilders();
  // The HUD waits for whatever else may hold it back: a persons dialog, a building under way, or
  // another open builder.
  if (!Dialogs().IsHaveDialog(TypeDialog::PersonsDialog) && !CheckBuildNowObjects() && _openBuilderObjects.empty()) {
    CastleHud().ShowLeftAndRightHud(true, 0);
  }
}

void Location::RemoveBuilderObject(Ref<BuilderObject> builder) {
  std::erase(_openBuilderObjects, builder);
}

void Location::CloseAllBuilderObjects() {
  // The loop runs over a fresh list, so changes to _openBuilderObjects during Close do not disturb
  // it.
  for (const Ref<BuilderObject>& builder : GetAllBuilderObjects()) {
    if (builder->IsOpen()) builder->Close(true);
  }
}

bool Location::CheckAllBuilderObjectOpenComplete() const {
  return std::ranges::none_of(GetAllBuilderObjects(), &BuilderObject::OpenNow);
}

bool Location::CheckHaveOpenedBuilderObjects() const {
  return std::ranges::any_of(GetAllBuilderObjects(), &BuilderObject::IsOpen);
}

void Location::OnEnableScreen() {
  Node().SetActive(true);
  // Positions are refreshed before the builders are shown, so that none appears in an outdated
  // place.
  UpdateSafePositionBuilders();
  ShowBuilders(0);
}

void Location::OnDisableScreen() {
  HideBuilders(0);
  Node().SetActive(false);
}

void Location::OnCreateDialog(TypeDialog type) {
  // This dialog hides the builders as soon as it is created, not only when it is shown.
  if (type == TypeDialog::PersonsDialog) HideBuilders(0);
}

void Location::OnShowDialog(TypeDialog type) {
  if (type != TypeDialog::Tutorial) HideBuilders(0);
}

void Location::OnHideDialog(TypeDialog type) {
  // A closed dialog may have opened new objects, so builders are created as well as shown. Cut
  // scenes and tutorials do not trigger this.
  if (type != TypeDialog::CutScene && type != TypeDialog::Tutorial) CreateBuilderForAvailableLocationObjects(0);
}

}  // namespace game::castle
