/*
 * Ties the game's switches to their names in the data and gives access to the one asset that holds
 * them.
 */
#include "game/shell/settings/game_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/settings/required_settings.h"

namespace game::shell {

REGISTER_CLASS(GameSettings);

void GameSettings::Describe(Fields<GameSettings>& fields) {
  fields.Optional("EnableNotifications", &GameSettings::EnableNotifications);
  fields.Optional("RunInBackground", &GameSettings::RunInBackground);
  fields.Optional("EnableLoggingTaskController", &GameSettings::EnableLoggingTaskController);
  // Unlike the switches, this reference has no default in the class, so the data must give it.
  fields.Required("EconomySettings", &GameSettings::EconomySettings);
}

const GameSettings& GameSettings::Instance() {
  return LoadRequiredSettings<GameSettings>("Data/GameSettings");
}

}  // namespace game::shell
