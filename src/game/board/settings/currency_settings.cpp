/*
 * Describes and records the three items that carry an amount to collect: crystals, energy and
 * stars. Each follows the same pattern, with one required amount on top of the common item fields,
 * and a record that extends the base one.
 */
#include "game/board/settings/currency_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

using shell::DictionaryExtensions::AddOrOverwrite;

REGISTER_CLASS(CrystalSettings);

void CrystalSettings::Describe(Fields<CrystalSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_countCrystals", &CrystalSettings::_countCrystals);
}

shell::Record CrystalSettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  // The key is part of the saved form, so it must stay the same even if the field is renamed.
  AddOrOverwrite(record, "countCrystals", _countCrystals);
  return record;
}

REGISTER_CLASS(EnergySettings);

void EnergySettings::Describe(Fields<EnergySettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_countEnergy", &EnergySettings::_countEnergy);
}

shell::Record EnergySettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  AddOrOverwrite(record, "countEnergy", _countEnergy);
  return record;
}

REGISTER_CLASS(StarSettings);

void StarSettings::Describe(Fields<StarSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_countStar", &StarSettings::_countStar);
}

shell::Record StarSettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  // The key is the one that chips use for their stars as well.
  AddOrOverwrite(record, "countStar", _countStar);
  return record;
}

}  // namespace game::board
