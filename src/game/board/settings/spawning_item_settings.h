#pragma once

#include "game/board/settings/item_settings.h"

namespace game::board {

// The settings of an item whose products can be listed ahead, so that orders may ask for them: a generator or a
// factory.
class SpawningItemSettings : public ItemSettings {
 public:
  // In the order of the table or of the recipes, repeats kept.
  virtual ItemSettingsList GetSpawnedItemsSettings() const { return {}; }
};

}  // namespace game::board
