/*
 * Registers two event items; the battle pass item reads its points from the asset but leaves them
 * out of its record, which stays the common one.
 */
#include "game/board/settings/event_item_settings.h"

#include "engine/core/class_registry.h"

namespace game::board {

REGISTER_CLASS(BattlepassFieldItemSettings);
REGISTER_CLASS(MergeActivityTransitionSettings);

void BattlepassFieldItemSettings::Describe(Fields<BattlepassFieldItemSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_countPoints", &BattlepassFieldItemSettings::_countPoints);
}

}  // namespace game::board
