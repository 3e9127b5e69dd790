#pragma once

#include <optional>
#include <vector>

#include "game/board/settings/factory_settings.h"
#include "game/prelude.h"

namespace game::board {
class Factory;
class Item;
}  // namespace game::board
namespace game::orders {
class TaskItem;
}

// What the orders on the strip want from the main board, as the bot sees it.
namespace game::devtools {

using board::ItemSettingsList;

std::vector<Ref<orders::TaskItem>> GetActiveTasks();
// Everything that one order, or every order, asks for; and the part of it that no board item matches yet.
ItemSettingsList GetTaskRequirements(Ref<orders::TaskItem> task);
ItemSettingsList GetAllTaskRequirements();
ItemSettingsList GetOpenRequirements(Ref<orders::TaskItem> task);
// Whether the item is some order's match.
bool IsReservedForTask(Ref<board::Item> item);

bool CanCreateTaskOnField(Ref<orders::TaskItem> task);
// How far the board is from the order, in the units of `GetRemainingMergeCost`.
double GetTaskDeficit(Ref<orders::TaskItem> task);
// Whether the requirements would be no harder to meet without the item.
bool CanSellSurplus(Ref<board::Item> item, const ItemSettingsList& requirements);

// ---- Factories

// Those that are free and could start a recipe.
std::vector<Ref<board::Factory>> GetIdleFactories();
// The first recipe that makes the item or one of its sources.
std::optional<board::RecipeSettings> GetFactoryRecipeForTaskItem(Ref<board::Factory> factory,
                                                                 Ref<board::ItemSettings> item);
ItemSettingsList GetMissingInputItems(const ItemSettingsList& recipeInputs, ItemSettingsList currentInputs);
// What the idle factories lack in order to work towards the needs, and the needs followed by that.
ItemSettingsList GetFactoryNeeds(const ItemSettingsList& needs);
ItemSettingsList ExpandFactoryNeeds(ItemSettingsList needs);

}  // namespace game::devtools
