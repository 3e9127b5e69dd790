#pragma once

#include "game/board/settings/spawning_item_settings.h"

namespace game::board {

// What a factory takes, and what it gives for it. All the outputs come at once.
struct RecipeSettings {
  static void Describe(Fields<RecipeSettings>& fields);

  // In seconds, before the factory's coefficient.
  int GetTimeToComplete() const { return timeToComplete; }
  const ItemSettingsList& GetInputItems() const { return inputItems; }
  const ItemSettingsList& GetOutputItems() const { return outputItems; }

  bool CheckItemSettingsAvailableToInput(Ref<ItemSettings> item) const;
  bool CheckContainsInOutput(Ref<ItemSettings> item) const;
  // As many items as there are inputs, and each one an input. How often each occurs is not compared.
  bool CheckSuitableItemsForRecipe(const ItemSettingsList& items) const;

  bool operator==(const RecipeSettings&) const = default;

  int timeToComplete = 0;
  ItemSettingsList inputItems;
  ItemSettingsList outputItems;
};

// An item that turns others into new ones over time. A recipe's id is its position, which is saved and survives a merge
// of the factory, so every level repeats the recipes of the one below in their places.
class FactorySettings : public SpawningItemSettings {
 public:
  static void Describe(Fields<FactorySettings>& fields);

  ItemSettingsList GetSpawnedItemsSettings() const override;
  int GetDescriptionTextId() const { return _descriptionTextId; }

  const std::vector<RecipeSettings>& GetRecipes() const { return _recipes; }
  int GetCountRecipes() const { return static_cast<int>(_recipes.size()); }
  // -1 for a recipe that is not this factory's.
  int GetIdRecipe(const RecipeSettings& recipe) const;
  std::optional<RecipeSettings> GetRecipeById(int id) const;
  std::optional<RecipeSettings> GetRecipeByOutputItemSettings(Ref<ItemSettings> output) const;
  std::vector<RecipeSettings> GetRecipeSettingsByInputItems(const ItemSettingsList& items) const;
  // In seconds.
  float GetTimeRecipe(const RecipeSettings& recipe) const;

  // Recipe by recipe, repeats kept.
  ItemSettingsList GetInputItemsSettings() const;
  ItemSettingsList GetInputItemsSettingsForRecipe() const { return GetInputItemsSettings(); }
  bool CheckItemSettingsAvailableToInput(Ref<ItemSettings> item) const;

 private:
  float coefficientTime = 1;
  int _descriptionTextId = 0;
  std::vector<RecipeSettings> _recipes;
};

}  // namespace game::board
