/*
 * Reads the expected generator parts from the settings asset and finds the entry that applies to a
 * user level.
 */
#include "game/board/generators/game_field_validation_settings.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"

namespace game::board {

REGISTER_CLASS(GameFieldValidationSettings);

void GameFieldValidationSettings::ItemData::Describe(Fields<ItemData>& fields) {
  fields.Required("groupName", &ItemData::groupName);
  fields.Required("countParts", &ItemData::countParts);
}

// Group names are compared exactly elsewhere, so lowering them here lets the asset use any case.
std::string GameFieldValidationSettings::ItemData::GetGroupName() const {
  return AsciiLower(groupName);
}

void GameFieldValidationSettings::PointData::Describe(Fields<PointData>& fields) {
  fields.Required("userLevel", &PointData::userLevel);
  fields.Optional("items", &PointData::items);
}

void GameFieldValidationSettings::Describe(Fields<GameFieldValidationSettings>& fields) {
  fields.Optional("_points", &GameFieldValidationSettings::_points);
}

// The points need no order: with points at 20, 5 and 10, level 12 gives the one at 10. Of two at
// the same level the later wins, and below all of them the result is empty.
auto GameFieldValidationSettings::GetPointByUserLevel(int userLevel) const -> std::optional<PointData> {
  std::optional<PointData> latest;
  for (const PointData& point : _points) {
    if (point.userLevel <= userLevel && (!latest || point.userLevel >= latest->userLevel)) latest = point;
  }
  return latest;
}

}  // namespace game::board
