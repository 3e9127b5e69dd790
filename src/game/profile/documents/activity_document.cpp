/*
 * Decides when an activity document has to be loaded, and puts the loaded one in its predecessor's
 * place.
 */
#include "game/profile/documents/activity_document.h"

#include "game/shell/main_controller.h"

namespace game::profile {

void ActivityDocument::ChangeSave(std::string saveStr) {
  TimedDocument::ChangeSave(std::move(saveStr));
  _wasReplaced = true;
}

void ActivityDocument::Init() {
  UpdateTime(TimeFromLastSave(), true, false);
}

bool ActivityDocument::NeedLoad(const ActivityDocument* instance) {
  return (!instance || instance->_wasReplaced) && !shell::RestartGame::needRestartGame();
}

void ActivityDocument::Install(std::unique_ptr<ActivityDocument>& instance, std::unique_ptr<ActivityDocument> loaded) {
  // The replaced one may be in the middle of a call.
  if (instance) Runtime::Current().DeleteAfterFrame(std::move(instance));
  // The slot is filled first, so that `Instance()` gives this object during `Init`. The elapsed
  // time must be calculated before `Init`, which applies it.
  instance = std::move(loaded);
  instance->CalculateTimeFromLastSave();
  instance->Init();
}

}  // namespace game::profile
