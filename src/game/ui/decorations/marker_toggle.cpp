/*
 * Applies a list of flag-driven toggles at creation and again on each flag change. The handler
 * ignores which flag changed and goes through the whole list.
 */
#include "game/ui/decorations/marker_toggle.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"

namespace game::ui {

REGISTER_CLASS(MarkerToggle);

void MarkerToggle::Describe(Fields<MarkerToggle>& fields) {
  fields.Required("_toggles", &MarkerToggle::_toggles);
}

void MarkerToggle::WhenCreated() {
  UpdateStates();
  Player().OnChangeFlag.Add({this, [this](const std::string&) { UpdateStates(); }});
}

void MarkerToggle::UpdateStates() const {
  // In list order: if two held flags disagree about an object, the later toggle wins.
  for (const Fbx::Toggle& toggle : _toggles) toggle.UpdateState();
}

void Fbx::Toggle::Describe(Fields<Toggle>& fields) {
  fields.Optional("nameMarker", &Toggle::nameMarker);
  fields.Optional("enableObjects", &Toggle::enableObjects);
  fields.Optional("disableObjects", &Toggle::disableObjects);
}

void Fbx::Toggle::UpdateState() const {
  if (!Player().IsHaveFlag(nameMarker)) return;
  for (const Ref<SceneObject>& object : enableObjects) object->SetActive(true);
  // Comes second, so an object in both lists ends up inactive.
  for (const Ref<SceneObject>& object : disableObjects) object->SetActive(false);
}

}  // namespace game::ui
