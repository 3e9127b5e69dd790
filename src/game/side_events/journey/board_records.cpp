/*
 * Pairs the members of the journey's records with the names under which the field system knows
 * them. Cells, chests and roll results hold lists of BoardReward, so its description serves all
 * three.
 */
#include "game/side_events/journey/board_records.h"

#include "engine/core/fields.h"

namespace game::side_events {

void BoardReward::Describe(Fields<BoardReward>& fields) {
  fields.Optional("type", &BoardReward::type);
  fields.Optional("count", &BoardReward::count);
  fields.Optional("itemGroup", &BoardReward::itemGroup);
  fields.Optional("itemName", &BoardReward::itemName);
}

// IsEmpty is worked out from keys and rewards, so there is nothing to list for it.
void BoardCell::Describe(Fields<BoardCell>& fields) {
  fields.Optional("id", &BoardCell::id);
  fields.Optional("keys", &BoardCell::keys);
  fields.Optional("rewards", &BoardCell::rewards);
  fields.Optional("appearance", &BoardCell::appearance);
}

void BoardChest::Describe(Fields<BoardChest>& fields) {
  fields.Optional("id", &BoardChest::id);
  fields.Optional("threshold", &BoardChest::threshold);
  fields.Optional("rewards", &BoardChest::rewards);
}

// Positions and path entries are indices of cells, while chests are named by BoardChest::id, so
// the journey's dialog looks them up in the run's own list.
void BoardRollResult::Describe(Fields<BoardRollResult>& fields) {
  fields.Optional("operationId", &BoardRollResult::operationId);
  fields.Optional("number", &BoardRollResult::number);
  fields.Optional("direction", &BoardRollResult::direction);
  fields.Optional("startPosition", &BoardRollResult::startPosition);
  fields.Optional("finalPosition", &BoardRollResult::finalPosition);
  fields.Optional("keys", &BoardRollResult::keys);
  fields.Optional("path", &BoardRollResult::path);
  fields.Optional("rewards", &BoardRollResult::rewards);
  fields.Optional("chestIds", &BoardRollResult::chestIds);
}

}  // namespace game::side_events
