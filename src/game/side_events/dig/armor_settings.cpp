/*
 * Binds the dig's settings to their field names and answers lookups on them. A board joins its two
 * loaded reward lists into the single one that GetRewards hands out, while ArmorSettings finds a
 * board by its index and the moves by an order's difficulty.
 */
#include "game/side_events/dig/armor_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/shell/log.h"

namespace game::side_events {

REGISTER_CLASS(ArmorItemSettings);
REGISTER_CLASS(ArmorBoardSettings);
REGISTER_CLASS(ArmorSettings);

void ArmorItemSettings::Describe(Fields<ArmorItemSettings>& fields) {
  fields.Required("_width", &ArmorItemSettings::_width);
  fields.Required("_height", &ArmorItemSettings::_height);
  fields.Required("_pathToObject", &ArmorItemSettings::_pathToObject);
  fields.Required("_pathToSlot", &ArmorItemSettings::_pathToSlot);
}

void ArmorBoardSettings::Describe(Fields<ArmorBoardSettings>& fields) {
  fields.Required("_widthBoard", &ArmorBoardSettings::_widthBoard);
  fields.Required("_heightBoard", &ArmorBoardSettings::_heightBoard);
  fields.Optional("_pathToBoardSettings", &ArmorBoardSettings::_pathToBoardSettings);
  fields.Optional("items", &ArmorBoardSettings::items);
  fields.Optional("_rewardItemSettings", &ArmorBoardSettings::_rewardItemSettings);
  fields.Optional("_rewardsSimpleSettings", &ArmorBoardSettings::_rewardsSimpleSettings);
}

// The assign replaces what the list held, so running this again does not double the rewards. The
// insert must follow it to keep the items first.
void ArmorBoardSettings::WhenLoaded() {
  _rewards.rewards.assign(_rewardItemSettings.begin(), _rewardItemSettings.end());
  _rewards.rewards.insert(_rewards.rewards.end(), _rewardsSimpleSettings.begin(), _rewardsSimpleSettings.end());
}

void ArmorMoveSettings::Describe(Fields<ArmorMoveSettings>& fields) {
  fields.Required("difficultyTask", &ArmorMoveSettings::difficultyTask);
  fields.Required("countMove", &ArmorMoveSettings::countMove);
}

void ArmorSettings::Describe(Fields<ArmorSettings>& fields) {
  fields.Required("_boards", &ArmorSettings::_boards);
  fields.Required("_moves", &ArmorSettings::_moves);
}

Ref<ArmorBoardSettings> ArmorSettings::GetBoardById(int id) const {
  if (id < 0 || _boards.empty()) {
    shell::Log::Assert("[ArmorSettings] There is no board {}", id);
    return nullptr;
  }
  // With 3 boards, id 5 becomes min(5, 2) and gives the last one. The check above is needed for
  // both operands: a negative id would turn huge in the cast, and size() - 1 would wrap round on
  // an empty list.
  return _boards.at(std::min(static_cast<size_t>(id), _boards.size() - 1));
}

int ArmorSettings::GetCountMovesByDifficultyTask(int difficulty) const {
  // When a difficulty is listed twice, the first entry counts.
  const auto found = std::ranges::find(_moves, difficulty, &ArmorMoveSettings::difficultyTask);
  return found == _moves.end() ? 0 : found->countMove;
}

}  // namespace game::side_events
