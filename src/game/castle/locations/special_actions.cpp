/*
 * Runs the calls configured for a location object at two moments. A build start goes through every
 * action in list order, whatever its name, while a trigger looks up one action by name and runs
 * only that one's calls. SpecialActionsStarter shares all of this and changes just the message for
 * a name that is not found.
 */
#include "game/castle/locations/special_actions.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/castle/locations/location_configuration_error.h"

namespace game::castle {

REGISTER_CLASS(SpecialActionsStarter);

void SpecialAction::Describe(Fields<SpecialAction>& fields) {
  fields.Optional("actionName", &SpecialAction::actionName);
  fields.Optional("onStartBuildAction", &SpecialAction::onStartBuildAction);
  fields.Optional("onTriggerAction", &SpecialAction::onTriggerAction);
}

void SpecialActionsHolder::Describe(Fields<SpecialActionsHolder>& fields) {
  fields.Optional("_specialActions", &SpecialActionsHolder::_specialActions);
  fields.Operation("LaunchSpecialActionsOnTrigger", &SpecialActionsHolder::LaunchSpecialActionsOnTrigger);
}

void SpecialActionsHolder::LaunchSpecialActionsOnStartBuild() {
  for (const SpecialAction& action : _specialActions) {
    for (const Call& call : action.onStartBuildAction) call.Invoke();
  }
}

void SpecialActionsHolder::LaunchSpecialActionsOnTrigger(const std::string& actionName) {
  // A name that is not found is reported, but an action found with an empty onTriggerAction list
  // simply does nothing.
  const SpecialAction* action = GetSpecialActionByName(actionName);
  if (!action) return LocationConfigurationError::Report(this, MissingActionMessage(actionName));
  for (const Call& call : action->onTriggerAction) call.Invoke();
}

const SpecialAction* SpecialActionsHolder::GetSpecialActionByName(std::string_view actionName) const {
  // The comparison is exact, and of two actions with the same name the first wins. The pointer
  // leads into _specialActions itself, so it must not be kept past a change to that list.
  const auto found = std::ranges::find(_specialActions, actionName, &SpecialAction::actionName);
  return found == _specialActions.end() ? nullptr : &*found;
}

std::string SpecialActionsHolder::MissingActionMessage(const std::string& actionName) const {
  return fmt::format(
      "Объект «{}»: не найдено действие «{}». В префабе локации откройте Special actions этого объекта, добавьте "
      "действие с таким Action Name и настройте On Trigger Action. Проверьте совпадение имени с событием анимации.",
      Node().Name(), actionName);
}

std::string SpecialActionsStarter::MissingActionMessage(const std::string& actionName) const {
  return fmt::format(
      "Объект «{}»: в SpecialActionsStarter не найдено действие «{}». Добавьте его в Special Actions, настройте On "
      "Trigger Action и проверьте совпадение Action Name с событием анимации.",
      Node().Name(), actionName);
}

}  // namespace game::castle
