/*
 * Carries out two debug requests on the running game, forcing an activity on and passing a fixed
 * list of tutorial steps; both do nothing while there is no main controller.
 */
#include "game/devtools/hubs/game_debug_provider.h"

#include "engine/core/runtime.h"
#include "game/events/activities_controller.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::devtools {

GameDebugProvider& GameDebugProvider::Instance() {
  return PerRun<GameDebugProvider>();
}

void GameDebugProvider::CreateByActivity(int activity) {
  if (!shell::MainController::Instance()) return;
  // The number is cast as it stands, so the caller has to pass a value of the enum.
  App().ActivitiesController().TryActivateForceActivity(static_cast<events::TypeActivity>(activity));
}

void GameDebugProvider::PassTutorials() {
  if (!shell::MainController::Instance()) return;
  for (const char* step : {"first_open_game_board", "merge_01_toolbox", "merge_02_toolbox", "merge_03_toolbox",
                           "take_03_basket", "spawn_on_spawner", "collected_max_count_star", "take_first_sticker"}) {
    App().TutorialController().PassTutorialStep(step);
  }
}

}  // namespace game::devtools
