/*
 * Answers questions about a factory's recipes: which one has a given id, makes a given item or
 * fits a set of inputs, and how long it takes. The recipes keep the order of the asset, and that
 * order gives both the ids and the winner when several would do. Lookups return copies, so
 * changing a result leaves the settings as they were.
 */
#include "game/board/settings/factory_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::board {

using shell::ListExtensions::Accept;
using shell::ListExtensions::Contains;

void RecipeSettings::Describe(Fields<RecipeSettings>& fields) {
  fields.Required("timeToComplete", &RecipeSettings::timeToComplete);
  fields.Required("inputItems", &RecipeSettings::inputItems);
  fields.Required("outputItems", &RecipeSettings::outputItems);
}

bool RecipeSettings::CheckItemSettingsAvailableToInput(Ref<ItemSettings> item) const {
  return Contains(inputItems, item);
}

bool RecipeSettings::CheckContainsInOutput(Ref<ItemSettings> item) const {
  return Contains(outputItems, item);
}

bool RecipeSettings::CheckSuitableItemsForRecipe(const ItemSettingsList& items) const {
  // With inputs A and B, the items B and A fit in either order, and so do A and A; a lone A does
  // not, as the sizes differ.
  return items.size() == inputItems.size() &&
         std::ranges::all_of(items, [&](Ref<ItemSettings> item) { return Contains(inputItems, item); });
}

REGISTER_CLASS(FactorySettings);

void FactorySettings::Describe(Fields<FactorySettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Optional("coefficientTime", &FactorySettings::coefficientTime);
  fields.Optional("_descriptionTextId", &FactorySettings::_descriptionTextId).CheckedAs("text");
  fields.Optional("_recipes", &FactorySettings::_recipes);
}

ItemSettingsList FactorySettings::GetSpawnedItemsSettings() const {
  ItemSettingsList outputs;
  for (const RecipeSettings& recipe : _recipes) Accept(outputs, recipe.outputItems);
  return outputs;
}

int FactorySettings::GetIdRecipe(const RecipeSettings& recipe) const {
  // Recipes are equal when their time, inputs and outputs all are, so a copy finds its original.
  // Of two equal recipes the lower position is returned.
  const auto found = std::ranges::find(_recipes, recipe);
  return found == _recipes.end() ? -1 : static_cast<int>(found - _recipes.begin());
}

std::optional<RecipeSettings> FactorySettings::GetRecipeById(int id) const {
  // The range is checked before the cast, which would turn -1, the answer of GetIdRecipe for a
  // foreign recipe, into a huge index.
  if (id >= 0 && id < GetCountRecipes()) return _recipes[static_cast<size_t>(id)];
  shell::Log::Assert();
  return std::nullopt;
}

std::optional<RecipeSettings> FactorySettings::GetRecipeByOutputItemSettings(Ref<ItemSettings> output) const {
  for (const RecipeSettings& recipe : _recipes) {
    // The first recipe that makes the item wins, even if a later one makes it too.
    if (recipe.CheckContainsInOutput(output)) return recipe;
  }
  return std::nullopt;
}

std::vector<RecipeSettings> FactorySettings::GetRecipeSettingsByInputItems(const ItemSettingsList& items) const {
  std::vector<RecipeSettings> suitable = _recipes;
  // Erasing from a copy keeps the remaining recipes in order; the result is empty when none fits.
  std::erase_if(suitable, [&](const RecipeSettings& recipe) { return !recipe.CheckSuitableItemsForRecipe(items); });
  return suitable;
}

float FactorySettings::GetTimeRecipe(const RecipeSettings& recipe) const {
  // A coefficient of 0.5 turns a recipe of 60 seconds into one of 30.
  return coefficientTime * static_cast<float>(recipe.timeToComplete);
}

ItemSettingsList FactorySettings::GetInputItemsSettings() const {
  ItemSettingsList inputs;
  for (const RecipeSettings& recipe : _recipes) Accept(inputs, recipe.inputItems);
  return inputs;
}

bool FactorySettings::CheckItemSettingsAvailableToInput(Ref<ItemSettings> item) const {
  // True if at least one recipe takes the item. The joined list is built anew on each call.
  return Contains(GetInputItemsSettings(), item);
}

}  // namespace game::board
