/*
 * Reads a chip's fields from its asset, and derives from them the sell cost and the cool-down,
 * neither of which the asset holds.
 */
#include "game/board/settings/chip_settings.h"

#include <algorithm>
#include "engine/core/class_registry.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

namespace {

constexpr float kTransitionCoolDownTime = 5;
constexpr int kSellCostDivisor = 10;

}  // namespace

using shell::DictionaryExtensions::AddOrOverwrite;

void AdditionalItemData::Describe(Fields<AdditionalItemData>& fields) {
  fields.Required("itemSettings", &AdditionalItemData::itemSettings);
  fields.Optional("isWeb", &AdditionalItemData::isWeb);
}

REGISTER_CLASS(ChipSettings);

void ChipSettings::Describe(Fields<ChipSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_countStar", &ChipSettings::_countStar);
  fields.Optional("_itemToTransition", &ChipSettings::_itemToTransition);
  fields.Optional("_additionalItemsAfterCreating", &ChipSettings::_additionalItemsAfterCreating);
}

int ChipSettings::GetSellCost() const {
  // The division drops the remainder: 57 stars sell for 5. Below 10 stars it gives 0, which the
  // lower bound raises to 1, so no chip sells for nothing.
  return std::max(1, _countStar / kSellCostDivisor);
}

float ChipSettings::GetCoolDownTime() const {
  return _itemToTransition ? kTransitionCoolDownTime : 0;
}

shell::Record ChipSettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  AddOrOverwrite(record, "countStar", _countStar);
  // Written for ordinary chips too, as 0. A chip that can be turned starts with the full 5
  // seconds.
  AddOrOverwrite(record, "coolDownTime", GetCoolDownTime());
  return record;
}

}  // namespace game::board
