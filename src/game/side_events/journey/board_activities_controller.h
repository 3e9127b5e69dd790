#pragma once

#include "engine/core/runtime.h"
#include "game/prelude.h"
#include "game/profile/documents/saved_document.h"
#include "game/side_events/journey/board_activity.h"

namespace game::side_events {

// Owns the dice-board journey, which keeps no saved document.
// Placeholder: answers as when nothing is running.
class BoardActivitiesController : public Object {
 public:
  static Ref<BoardActivitiesController> Instance() { return PerRun<BoardActivitiesController>(); }
  static bool IsEnable() { return false; }

  void Start() {}
  void OnUpdate() {}
  void OnApplicationFocus(bool /*hasFocus*/) {}
  void OnGameQuit() {}
  profile::CloudCopy GetSaveForCloud() const { return {}; }
  void ChangeSave(const std::string& /*saveStr*/) {}

  std::shared_ptr<BoardActivity> castleJourney = std::make_shared<BoardActivity>();
};

}  // namespace game::side_events
