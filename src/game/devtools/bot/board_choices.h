#pragma once

#include <optional>
#include <string>

#include "game/board/game_field.h"

// The bot's choices on the main board. Each looks for the one item, or pair, that an action should use, gives nothing
// when the action is not due, and changes nothing. `open` is what the order lacks; `needed` also holds what the
// factories lack to make that.
namespace game::devtools {

using board::ItemSettingsList;

struct FactorySpeedUp {
  Ref<board::Factory> factory;
  bool byAdvertising = false;
};

struct FactoryLoad {
  Ref<board::Item> item;
  Ref<board::Factory> factory;
};

struct OrganizingMove {
  Ref<board::Item> item;
  Ref<board::Cell> cell;
};

std::optional<FactorySpeedUp> TryGetFactorySpeedUpTarget();
Ref<board::Factory> GetFactoryWithNeededOutput(const ItemSettingsList& open);
std::optional<FactoryLoad> TryGetNextFactoryDragItem(const ItemSettingsList& open);

// A pair has the item to drag first.
board::Items GetSpawnerOrFactoryPairToMerge();
board::Items GetPairItemsToMerge(const ItemSettingsList& needed);
Ref<board::Item> GetTransitionItem(const ItemSettingsList& needed);
Ref<board::Spawner> GetNeedSpawnerForCharge(const ItemSettingsList& needed);

// ---- Making room

// The free tools, which the bot never uses.
board::Items GetBusters();
ItemSettingsList GetProtectedItemSettings(const ItemSettingsList& needed);
// The chips that have a partner and that no order wants as they are.
board::Items GetClearMergeCandidates(const ItemSettingsList& needed);
ItemSettingsList GetRecoveryRequirements(const ItemSettingsList& open);
// The lowest that can be spared.
Ref<board::Item> GetSurplusItem(const ItemSettingsList& open);

// A step towards having the generators at the bottom, the chips at the top and the empty cells between them.
std::optional<OrganizingMove> GetOrganizingMove();

// The free items counted by name, as "01_tools_01=2,04_toolbox=1".
std::string GetTaskFieldSnapshot();

}  // namespace game::devtools
