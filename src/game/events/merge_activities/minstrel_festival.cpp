/*
 * Adds a stage number to the common merge activity and uses it to choose the board layout and to
 * unlock chains. Generating the activity starts it at stage 1, and clearing it returns it to 0.
 * Changes made through SetStage are saved at once.
 */
#include "game/events/merge_activities/minstrel_festival.h"

#include "engine/core/fields.h"
#include "game/board/settings/game_field_settings.h"
#include "game/events/activities_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"

namespace game::events {

void MinstrelFestival::Describe(Fields<MinstrelFestival>& fields) {
  fields.Base<MergeActivity>();
  fields.Optional("stage", &MinstrelFestival::stage);
}

MinstrelFestival::MinstrelFestival()
    : MergeActivity({.name = "MinstrelFestival",
                     .key = "minstrel_festival",
                     .logPrefix = "[MinstrelFestival] ",
                     .dialog = ui::TypeDialog::MinstrelFestival,
                     .aboutDialog = ui::TypeDialog::MinstrelFestivalAbout,
                     .infoDialog = ui::TypeDialog::MinstrelFestivalInfo,
                     .rewardDialog = ui::TypeDialog::MinstrelFestivalReward,
                     .stickersDialog = ui::TypeDialog::MinstrelFestivalStickers,
                     .stickersMode = side_events::Stickers::TypeMode::MinstrelFestival}) {}

// The stage is set before the controller is told, so whatever reacts to the start already finds
// stage 1.
void MinstrelFestival::OnGenerate() {
  SetStage(1);
  App().ActivitiesController().OnEnabledMinstrelFestival();
  Report("start");
}

void MinstrelFestival::Clear() {
  MergeActivity::Clear();
  // Assigned directly, so unlike SetStage this line does not trigger a save of its own.
  stage = 0;
}

void MinstrelFestival::OnDisable() {
  App().ActivitiesController().OnDisableMinstrelFestival();
}

void MinstrelFestival::SetStage(int value) {
  stage = value;
  Save();
}

void MinstrelFestival::RefreshBoard() {
  DropBoard();
  Save();
}

Ref<board::GameFieldSettings> MinstrelFestival::GetGameFieldSettings() const {
  // A stage outside 1 to 3 is reported and falls back to the first layout: stage 2 loads
  // BoardSettings_2, while 0 or 4 loads BoardSettings_1.
  const bool isKnown = stage >= 1 && stage <= GetMaxStage();
  if (!isKnown) shell::Log::MessageBox("not found game field settings {0}", stage);
  return Assets::Load<board::GameFieldSettings>(GetDataPath(fmt::format("BoardSettings_{}", isKnown ? stage : 1)));
}

}  // namespace game::events
