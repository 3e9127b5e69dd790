/*
 * Describes the asset fields of the items that cover cells. A locker must name its location and
 * footprint but may leave nothing behind, a box may list no contents, and an armor locker adds no
 * fields to the common ones.
 */
#include "game/board/settings/cover_settings.h"

#include "engine/core/class_registry.h"

namespace game::board {

REGISTER_CLASS(LockerSettings);
REGISTER_CLASS(BoxSettings);
REGISTER_CLASS(ArmorLockerSettings);

void LockerSettings::Describe(Fields<LockerSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_locationId", &LockerSettings::_locationId);
  fields.Required("_itemSize", &LockerSettings::_itemSize);
  fields.Optional("_items", &LockerSettings::_items);
}

void BoxSettings::Describe(Fields<BoxSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Optional("_content", &BoxSettings::_content);
}

}  // namespace game::board
