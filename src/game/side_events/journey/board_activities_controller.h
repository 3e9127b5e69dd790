#pragma once

#include "game/profile/documents/saved_document.h"
#include "game/side_events/journey/board_activity.h"

namespace game::side_events {

// Owns the castle journey for the whole process. The journey is switched off, so the document described here is only
// reserved: it is neither read nor written, and the hooks that every activity controller gets do nothing.
class BoardActivitiesController : public Object {
 public:
  static constexpr std::string_view SaveName = "board_activities";

  static void Describe(Fields<BoardActivitiesController>& fields);

  // None is made while a restart is pending.
  static Ref<BoardActivitiesController> Instance();
  static bool IsEnable() { return false; }
  static std::string ReadSave();
  static void WriteSave(std::string text);

  side_events::CastleJourney& CastleJourney() const { return *castleJourney; }
  Ref<BoardActivity> GetActiveBoard() const { return nullptr; }
  double TimeFromLastSave() const { return _timeFromLastSave; }

  profile::CloudCopy GetSaveForCloud() const { return {}; }
  int GetSaveId() const { return saveId; }
  void IncrementSaveId() { ++saveId; }
  bool GetInvalidSave() const { return false; }

  void Start() {}
  void OnUpdate() {}
  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}
  void OnApplicationFocus(bool /*hasFocus*/) {}
  void OnGameQuit() {}
  void Save(bool /*needWaitFrame*/) {}
  void ChangeSave(const std::string& /*saveStr*/) {}
  void RemoveSave() {}
  void SetSaveId(int /*value*/) {}
  void ValidationDifficulties(const std::vector<int>& /*difficulties*/) {}

  int version = 1;
  int saveId = 0;
  int64_t timeStamp = 0;
  std::shared_ptr<side_events::CastleJourney> castleJourney = std::make_shared<side_events::CastleJourney>();

 private:
  void CalculateTimeFromLastSave();

  double _timeFromLastSave = 0;
};

// The short way to the journey's run.
inline BoardActivity& JourneyRun() {
  return BoardActivitiesController::Instance()->CastleJourney();
}

}  // namespace game::side_events
