/*
 * Creates the journey's controller on first use and reaches its save text in the platform
 * preferences. Instance builds the object, then sets its clock, then initializes the journey.
 */
#include "game/side_events/journey/board_activities_controller.h"

#include "engine/core/fields.h"
#include "engine/core/runtime.h"
#include "game/profile/documents/timed_document.h"
#include "game/shell/main_controller.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game::side_events {

void BoardActivitiesController::Describe(Fields<BoardActivitiesController>& fields) {
  fields.Optional("version", &BoardActivitiesController::version);
  fields.Optional("saveId", &BoardActivitiesController::saveId);
  fields.Optional("timeStamp", &BoardActivitiesController::timeStamp);
  fields.Optional("castleJourney", &BoardActivitiesController::castleJourney);
}

Ref<BoardActivitiesController> BoardActivitiesController::Instance() {
  auto& instance = PerRun<std::unique_ptr<BoardActivitiesController>>();
  // A pending restart blocks only the creation. A controller that already exists is still
  // returned, so null means that none had been made before the restart was asked for.
  if (!instance && !shell::RestartGame::needRestartGame()) {
    instance = std::make_unique<BoardActivitiesController>();
    instance->CalculateTimeFromLastSave();
    instance->castleJourney->Init();
  }
  return instance.get();
}

std::string BoardActivitiesController::ReadSave() {
  return platform::Get().preferences.GetString(SaveName);
}

void BoardActivitiesController::WriteSave(std::string text) {
  platform::Get().preferences.SetString(SaveName, std::move(text));
  // The flush follows each write, so the text does not wait for a later one.
  platform::Get().preferences.Flush();
}

void BoardActivitiesController::CalculateTimeFromLastSave() {
  const int64_t now = profile::TimedDocument::GetTimeStamp();
  // Without a stamp, the present time stands in and the elapsed time is 0. A difference of 5000
  // gives 5.0, and a clock set back gives 0 rather than a negative time.
  if (timeStamp <= 0) timeStamp = now;
  _timeFromLastSave = std::max<int64_t>(now - timeStamp, 0) / 1000.0;
}

}  // namespace game::side_events
