#pragma once

#include "game/board/settings/item_settings.h"

namespace game::board {

// An item that appears beside a chip when the chip is created.
struct AdditionalItemData {
  static void Describe(Fields<AdditionalItemData>& fields);

  Ref<ItemSettings> GetItemSettings() const { return itemSettings; }
  bool IsWeb() const { return isWeb; }

  Ref<ItemSettings> itemSettings;
  bool isWeb = false;
};

// An ordinary piece of a chain: what orders ask for. Some chips can be turned into another item, as a rule a generator.
class ChipSettings : public ItemSettings {
 public:
  static void Describe(Fields<ChipSettings>& fields);

  int GetCountStar() const override { return _countStar; }
  int GetSellCost() const override;
  shell::Record GetSerializeData() const override;

  // None for an ordinary chip.
  Ref<ItemSettings> GetItemToTransition() const { return _itemToTransition; }
  // The seconds for which a new chip cannot be turned yet.
  float GetCoolDownTime() const;
  const std::vector<AdditionalItemData>& GetAdditionalItemsAfterCreating() const {
    return _additionalItemsAfterCreating;
  }

 private:
  int _countStar = 0;
  Ref<ItemSettings> _itemToTransition;
  std::vector<AdditionalItemData> _additionalItemsAfterCreating;
};

}  // namespace game::board
