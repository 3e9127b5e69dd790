/*
 * Turns the orders on the strip into lists of items and measures the board against them. The open
 * requests of an order are passed through the idle factories, whose missing recipe inputs become
 * needs as well. GetTaskDeficit prices all of it by merge group, and CanSellSurplus uses the same
 * pricing to tell whether an item can go. Nothing is cached here, so each call reads the orders
 * and the board anew.
 */
#include "game/devtools/bot/order_needs.h"

#include "game/board/generators/factory.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/devtools/bot/creation_stock.h"
#include "game/devtools/bot/merge_cost.h"
#include "game/merge/game_helper.h"
#include "game/merge/game_helper_search.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/sub_task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/sub_task_item.h"
#include "game/orders/views/task_item.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::devtools {
namespace {

using board::ItemSettings;
using board::MainBoard;
using merge::GameHelper::CheckNeedItemForCreateItem;
using namespace shell::ListExtensions;

// Makes the matching of a request a gain even when it merges nothing.
constexpr double kDeficitPerOpenRequest = 0.01;

int LevelOf(Ref<ItemSettings> item) {
  return merge::MergeController::Instance().GetMergeLevel(item);
}

// Levels can be compared only within one merge group, so the pricing needs the items split this
// way first.
std::vector<int> LevelsInGroup(const ItemSettingsList& items, const std::string& group) {
  std::vector<int> levels;
  for (const Ref<ItemSettings>& item : items) {
    if (item->GetGroupName() == group) levels.push_back(LevelOf(item));
  }
  return levels;
}

ItemSettingsList FreeItems() {
  ItemSettingsList items;
  for (const Ref<board::Item>& item : MainBoard().GetItems(true, true)) items.push_back(item->ItemSettings());
  return items;
}

}  // namespace

std::vector<Ref<orders::TaskItem>> GetActiveTasks() {
  return Strip().TasksController()->GetTaskItems(true, true);
}

ItemSettingsList GetTaskRequirements(Ref<orders::TaskItem> task) {
  ItemSettingsList items;
  for (const Ref<orders::SubTaskItem>& request : task->GetSubTaskItems()) items.push_back(request->ItemSettings());
  return items;
}

ItemSettingsList GetAllTaskRequirements() {
  ItemSettingsList items;
  for (const Ref<orders::TaskItem>& task : GetActiveTasks()) Accept(items, GetTaskRequirements(task));
  return items;
}

ItemSettingsList GetOpenRequirements(Ref<orders::TaskItem> task) {
  ItemSettingsList items;
  for (const Ref<orders::SubTaskItem>& request : task->GetSubTaskItems()) {
    if (!request->SubTaskData()->GetAvailableToCompleted()) items.push_back(request->ItemSettings());
  }
  return items;
}

// The request must be matched, and by this very item: another item of the same kind is not
// reserved by it.
bool IsReservedForTask(Ref<board::Item> item) {
  for (const Ref<orders::TaskItem>& task : GetActiveTasks()) {
    for (const Ref<orders::SubTaskItem>& request : task->GetSubTaskItems()) {
      if (request->SubTaskData()->GetAvailableToCompleted() && request->ItemFromField() == item) return true;
    }
  }
  return false;
}

// Asks for the whole order at once, including the requests that are already matched.
bool CanCreateTaskOnField(Ref<orders::TaskItem> task) {
  return CreationStock::Of(MainBoard()).CanCreate(GetTaskRequirements(task));
}

// Adds up the price of each merge group and a small sum for the open requests. One open request
// for level 3, with a level 2 on the field and no factory inputs due, gives 0.01 + 8 - 4 = 4.01.
// Once the item exists but is not matched yet, 0.01 is left, and matching it still counts as a
// gain because that is more than kLeastGain.
double GetTaskDeficit(Ref<orders::TaskItem> task) {
  const ItemSettingsList open = GetOpenRequirements(task);
  ItemSettingsList required = GetTaskRequirements(task);
  // Inputs that a factory already holds are not asked for again.
  Accept(required, GetFactoryNeeds(open));

  const ItemSettingsList field = FreeItems();
  double deficit = kDeficitPerOpenRequest * static_cast<double>(open.size());
  for (const auto& [group, items] : merge::GameHelper::GroupByMergeGroup(required)) {
    deficit += GetRemainingMergeCost(LevelsInGroup(items, group), LevelsInGroup(field, group));
  }
  return deficit;
}

// Refuses an item that helps to create a requirement of another group, since the price by levels
// sees only the item's own group. Within the group, with level 3 required and levels 3 and 1 on
// the field, the 1 can go because the cost stays 0; without the 3 it would rise to 8 - 2 = 6.
bool CanSellSurplus(Ref<board::Item> item, const ItemSettingsList& requirements) {
  const Ref<ItemSettings> kind = item->ItemSettings();
  const std::string& group = kind->GetGroupName();
  const bool feedsOtherGroup = std::ranges::any_of(requirements, [&](Ref<ItemSettings> required) {
    return required->GetGroupName() != group && CheckNeedItemForCreateItem(kind, required);
  });
  return !feedsOtherGroup &&
         CanRemoveSurplus(LevelsInGroup(requirements, group), LevelsInGroup(FreeItems(), group), LevelOf(kind));
}

// The test of the settings matters to GetFactoryNeeds, which passes these factories on to a recipe
// search that dereferences them unchecked.
std::vector<Ref<board::Factory>> GetIdleFactories() {
  auto factories = MainBoard().GetItemsByType<board::Factory>(board::TypeItem::Factory);
  std::erase_if(factories, [](Ref<board::Factory> factory) {
    return !factory->IsFree() || factory->IsHaveActiveRecipe() || !factory->FactorySettings();
  });
  return factories;
}

// Tries the recipes in the order of the settings. An output counts as soon as the item can be
// created from it, so it need not be the item itself.
std::optional<board::RecipeSettings> GetFactoryRecipeForTaskItem(Ref<board::Factory> factory, Ref<ItemSettings> item) {
  for (const board::RecipeSettings& recipe : factory->FactorySettings()->GetRecipes()) {
    for (const Ref<ItemSettings>& output : recipe.GetOutputItems()) {
      if (CheckNeedItemForCreateItem(output, item)) return recipe;
    }
  }
  return std::nullopt;
}

// Strikes one loaded input off its own copy for each match, so repeats are counted. A recipe with
// two of one item and one of another, when one of the first is loaded, still misses one of each.
ItemSettingsList GetMissingInputItems(const ItemSettingsList& recipeInputs, ItemSettingsList currentInputs) {
  ItemSettingsList missing;
  for (const Ref<ItemSettings>& input : recipeInputs) {
    if (!TryRemove(currentInputs, input)) missing.push_back(input);
  }
  return missing;
}

// Goes one step deep: it adds the inputs of a recipe, but not what another factory would need to
// make them. An item already needed or added is left out, so two missing copies of one input
// appear once.
ItemSettingsList GetFactoryNeeds(const ItemSettingsList& needs) {
  ItemSettingsList additions;
  for (const Ref<board::Factory>& factory : GetIdleFactories()) {
    for (const Ref<ItemSettings>& need : needs) {
      const auto recipe = GetFactoryRecipeForTaskItem(factory, need);
      if (!recipe) continue;
      for (const Ref<ItemSettings>& input : GetMissingInputItems(recipe->GetInputItems(), factory->GetInputItems())) {
        if (!Contains(needs, input) && !Contains(additions, input)) additions.push_back(input);
      }
    }
  }
  return additions;
}

ItemSettingsList ExpandFactoryNeeds(ItemSettingsList needs) {
  // GetFactoryNeeds has finished its list before Accept extends `needs`, so the list does not
  // change while it is read.
  Accept(needs, GetFactoryNeeds(needs));
  return needs;
}

}  // namespace game::devtools
