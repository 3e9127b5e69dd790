#pragma once

#include "game/board/settings/item_settings.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "support/harness.h"

namespace support {

// Merge activities run from level 228, which is the very end of the second location.
inline constexpr int kMergeActivityLevel = 301;

inline game::events::MergeActivitiesController& MergeActivities() {
  return *game::events::MergeActivitiesController::Instance();
}

// While the game is closed: makes that activity ("craftsFair") one that runs, and that the player has seen.
inline void PrepareMergeActivity(Harness& game, const std::string& field, double secondsLeft = 604800) {
  game.PatchSaved("merge_activities", R"({")" + field + R"(": {"typeState": 1, "stage": 1, "remainingTime": )" +
                                          std::to_string(secondsLeft) + "}}");
}

// As if the targets of the chains up to that one had been made on the activity's board.
inline void CreateTargets(game::events::MergeActivity& activity, int lastChainId) {
  for (int id = 0; id <= lastChainId; ++id) {
    activity.TryAddCreatedItem(activity.GetMergeActivitiesSettings()->GetChains().at(id)->targetItem->GetHash());
  }
}

}  // namespace support
