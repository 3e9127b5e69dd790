/*
 * Gives the common merge activity its names, dialogs and sticker mode, and passes its start and
 * end on to the activities controller.
 */
#include "game/events/merge_activities/crafts_fair.h"

#include "game/events/activities_controller.h"
#include "game/shell/main_controller.h"

namespace game::events {

// MergeActivitiesController::GetMergeActivity finds this activity by its five dialogs and takes
// the first match, so no other activity may use one of them.
CraftsFair::CraftsFair()
    : MergeActivity({.name = "CraftsFair",
                     .key = "crafts_fair",
                     .logPrefix = "[CraftsFair] ",
                     .dialog = ui::TypeDialog::CraftsFair,
                     .aboutDialog = ui::TypeDialog::CraftsFairAbout,
                     .infoDialog = ui::TypeDialog::CraftsFairInfo,
                     .rewardDialog = ui::TypeDialog::CraftsFairReward,
                     .stickersDialog = ui::TypeDialog::CraftsFairStickers,
                     .stickersMode = side_events::Stickers::TypeMode::CraftsFair}) {}

void CraftsFair::OnGenerate() {
  Report("start");
  App().ActivitiesController().OnEnabledCraftsFair();
}

void CraftsFair::OnDisable() {
  App().ActivitiesController().OnDisableCraftsFair();
}

}  // namespace game::events
