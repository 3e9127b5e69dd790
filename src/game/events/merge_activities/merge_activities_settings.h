#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::events {

namespace MergeActivities {

// What an order of some difficulty adds to the activity's box.
struct ItemSettings {
  int taskDifficulty = 0;
  Ref<board::ItemSettings> itemSettings;
  int count = 0;
};

}  // namespace MergeActivities

// Placeholder: answers as when nothing is running.
class MergeActivitiesSettings : public Settings {
 public:
  std::vector<MergeActivities::ItemSettings> GetItemSettingsByDifficulty(int /*difficulty*/) const { return {}; }
};

}  // namespace game::events
