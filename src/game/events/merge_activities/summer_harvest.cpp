/*
 * Supplies the names, dialogs and sticker mode of a merge activity without stages, and tells the
 * activities controller when it starts and ends.
 */
#include "game/events/merge_activities/summer_harvest.h"

#include "game/events/activities_controller.h"
#include "game/shell/main_controller.h"

namespace game::events {

// Beyond the identifiers, this activity also sets a header order of 15. The rest of its behaviour
// comes from MergeActivity.
SummerHarvest::SummerHarvest()
    : MergeActivity({.name = "SummerHarvest",
                     .key = "summer_harvest",
                     .logPrefix = "[SumerHarvest] ",
                     .dialog = ui::TypeDialog::SummerHarvest,
                     .aboutDialog = ui::TypeDialog::SummerHarvestAbout,
                     .infoDialog = ui::TypeDialog::SummerHarvestInfo,
                     .rewardDialog = ui::TypeDialog::SummerHarvestReward,
                     .stickersDialog = ui::TypeDialog::SummerHarvestStickers,
                     .stickersMode = side_events::Stickers::TypeMode::SummerHarvest,
                     .headerOrder = 15}) {}

// The start is reported first, and only then is the controller notified.
void SummerHarvest::OnGenerate() {
  Report("start");
  App().ActivitiesController().OnEnabledSummerHarvest();
}

void SummerHarvest::OnDisable() {
  App().ActivitiesController().OnDisableSummerHarvest();
}

}  // namespace game::events
