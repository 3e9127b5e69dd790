/*
 * Answers whether a set of items could be obtained from a board, by a depth-first search backwards
 * from each item to what it is made of. Of() takes the stock from the field, and CanCreate() works
 * on a copy of it, so the question leaves the original as it was. TryCreateTaskItem() uses up what
 * is in stock or turns to TryDerive() and TryManufacture(), which call it again for the
 * ingredients. Both try each way on a copy and adopt that copy only on success, so a failed branch
 * leaves no trace.
 */
#include "game/devtools/bot/creation_stock.h"

#include "game/board/game_field.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/spawner.h"
#include "game/board/settings/factory_settings.h"
#include "game/merge/graf.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::devtools {

using board::ItemSettings;
using merge::Edge;
using namespace shell::ListExtensions;

CreationStock CreationStock::Of(const board::GameField& field) {
  CreationStock stock;
  for (const Ref<board::Item>& item : field.GetItems(false, true)) {
    // A webbed item is kept apart from the free ones, because it can serve only as the second half
    // of a merge. One that cannot be merged into is left out.
    if (item->GetLockWeb()) {
      if (item->IsAvailableMerge()) stock.WebItems.push_back(item->ItemSettings());
      continue;
    }
    stock.Items.push_back(item->ItemSettings());
    if (item.Is<board::Spawner>()) stock.Sources.push_back(item->ItemSettings());
    if (const Ref<board::Factory> factory = item.As<board::Factory>()) {
      stock.Inputs[factory] = factory->GetInputItems();
      // Finished outputs, and those of recipes still running, count as in stock already.
      Accept(stock.Items, factory->GetOutputItems());
      for (const board::RecipeData& running : factory->GetRecipes()) {
        const auto recipe = factory->FactorySettings()->GetRecipeById(running.pecipeId);
        if (recipe) Accept(stock.Items, recipe->GetOutputItems());
      }
    }
  }
  return stock;
}

bool CreationStock::CanCreate(const List& required) const {
  CreationStock stock = *this;
  // What is there already is set aside first, so that it is not merged away for another request.
  List missing;
  for (const Ref<ItemSettings>& item : required) {
    if (!TryRemove(stock.Items, item)) missing.push_back(item);
  }
  // The budget is shared by the whole request, and so is the stock: an item used up for one
  // requirement is no longer there for the next.
  int budget = kSearchBudget;
  List path;
  return std::ranges::all_of(missing,
                             [&](Ref<ItemSettings> item) { return stock.TryCreateTaskItem(item, path, budget); });
}

// Repeatable items are not removed, so they can be asked for again. The budget pays only for items
// that must be made. An item already on the path would need itself as an ingredient, so that
// branch fails instead of going round in a circle.
bool CreationStock::TryCreateTaskItem(Ref<ItemSettings> target, List& path, int& budget) {
  if (Contains(Repeatable, target) || TryRemove(Items, target)) return true;
  if (--budget < 0 || Contains(path, target)) return false;
  path.push_back(target);
  const bool isCreated = TryDerive(target, path, budget) || TryManufacture(target, path, budget);
  path.pop_back();
  return isCreated;
}

bool CreationStock::TryDerive(Ref<ItemSettings> target, List& path, int& budget) {
  const auto node = merge::MergeController::Instance().Graf().GetNodeByItemName(target->GetItemName());
  if (!node) return false;
  for (const Edge& edge : node->GetParents({Edge::kNextItem, Edge::kTransition, Edge::kSpawn})) {
    const Ref<ItemSettings> parent = edge.GetNode()->GetItemSettings();
    const bool isSpawn = edge.GetNameEdge() == Edge::kSpawn;
    CreationStock trial = *this;
    // A generator already in stock yields its item at no cost. Any other parent must first be
    // obtained; if it spawns the target, it then counts as a generator too.
    if (!isSpawn || !Contains(trial.Sources, parent)) {
      if (!trial.TryCreateTaskItem(parent, path, budget)) continue;
      if (isSpawn) trial.Sources.push_back(parent);
    }
    // A merge needs the parent twice. The first came from the free stock or was made; the second
    // may be under a web. With one free and one webbed parent the target is reached at once, while
    // two webbed ones are not enough, as one must be movable.
    if (edge.GetNameEdge() == Edge::kNextItem && !TryRemove(trial.WebItems, parent) &&
        !trial.TryCreateTaskItem(parent, path, budget)) {
      continue;
    }
    // What comes from an endless source is endless itself, so a chain of merges above a spawned
    // item costs nothing after its first success.
    if (isSpawn || Contains(trial.Repeatable, parent)) trial.Repeatable.push_back(target);
    *this = std::move(trial);
    return true;
  }
  return false;
}

bool CreationStock::TryManufacture(Ref<ItemSettings> target, List& path, int& budget) {
  for (const auto& entry : Inputs) {
    const Ref<board::Factory> factory = entry.first;
    for (const board::RecipeSettings& recipe : factory->FactorySettings()->GetRecipes()) {
      if (!recipe.CheckContainsInOutput(target)) continue;
      CreationStock trial = *this;
      const bool isLoaded = std::ranges::all_of(recipe.GetInputItems(), [&](Ref<ItemSettings> input) {
        // What is loaded already counts towards the recipe, and the search covers only the rest.
        return TryRemove(trial.Inputs[factory], input) || trial.TryCreateTaskItem(input, path, budget);
      });
      // A leftover input belongs to some other recipe. With A and C loaded, a recipe of A and B
      // uses up A, obtains B and is still refused because of C.
      if (!isLoaded || !trial.Inputs[factory].empty()) continue;

      const auto isRepeatable = [&](Ref<ItemSettings> input) { return Contains(trial.Repeatable, input); };
      if (std::ranges::all_of(recipe.GetInputItems(), isRepeatable)) Accept(trial.Repeatable, recipe.GetOutputItems());
      Accept(trial.Items, recipe.GetOutputItems());
      // The target goes to the caller, while the other outputs stay in stock for later requests.
      TryRemove(trial.Items, target);
      *this = std::move(trial);
      // The move has replaced the map that the outer loop walks, so the loop must end here.
      return true;
    }
  }
  return false;
}

}  // namespace game::devtools
