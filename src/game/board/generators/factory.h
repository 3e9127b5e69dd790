#pragma once

#include "game/board/generators/producing_item.h"

namespace game::board {

class Counter;
class FactorySettings;
class FreezeClock;
class GearObject;

// A recipe that is being made. It is done when no time remains.
struct RecipeData {
  static void Describe(Fields<RecipeData>& fields);

  // Its position among the factory's recipes.
  int pecipeId = 0;
  double remainingTime = 0;
};

// Turns the items that are dropped on it into others, over time. The products wait inside until they are tapped out,
// one by one. It runs more than one recipe only after a merge of two busy factories, and stands still in the storage.
class Factory : public ProducingItem {
 public:
  static void Describe(Fields<Factory>& fields);

  // It turned busy or idle.
  Event<> OnChangeFreeze;

  void Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) override;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  void SetMode(TypeMode mode) override;
  void UpdateTimeAfterStorage(double) override {}
  bool IsAvailableForTask() const override { return true; }
  void OnDoubleClick() override;

  Ref<board::FactorySettings> FactorySettings() const { return _factorySettings; }

  bool CheckItemSettingsAvailableToInput(Ref<board::ItemSettings> settings) const;
  const std::vector<Ref<board::ItemSettings>>& GetInputItems() const { return _inputItems; }
  // Starts a recipe as soon as all its inputs are in.
  void AddInputItem(Ref<board::ItemSettings> settings);
  // While an item that it would take is held over it.
  void EnableAvailableFx();
  void DisableAvailableFx();

  // The active recipe is the first: the one that the clock shows and that can be sped up.
  bool IsHaveActiveRecipe() const { return !_recipes.empty(); }
  std::optional<RecipeData> GetActiveRecipe() const;
  const std::vector<RecipeData>& GetRecipes() const { return _recipes; }
  double GetRemainingTimeActiveRecipe() const { return _recipes.empty() ? 0 : _recipes.front().remainingTime; }
  float GetLeftProgressActiveRecipe() const;
  // Adds to those that run.
  void SetActiveRecipes(const std::vector<RecipeData>& recipes);

  int GetCostSpeedUp() const;
  void SpeedUpForCrystals();
  void SpeedUpForAdvertising();

  // Oldest first.
  const std::vector<Ref<board::ItemSettings>>& GetOutputItems() const { return _outputItems; }
  bool CheckHaveOutputItems() const { return !_outputItems.empty(); }
  void AddOutputItems(const std::vector<Ref<board::ItemSettings>>& items);
  void TrySpawn(float delay);

 private:
  void StartWorking();
  void ReadRecipes(std::string_view text);
  void AdvanceTime(double seconds) override;
  void UpdateRecipes(bool smoothly);

  void CreatePeripheralObjects();
  void UpdateAddOns(bool smoothly) override;
  void UpdateCounter(bool smoothly);

  Ref<SceneObject> _clockDummy;
  Ref<SceneObject> _counterDummy;
  Ref<SceneObject> _gearDummy;
  Ref<SceneObject> _effectSparksDummyDummy;
  Ref<SceneObject> _effectSparks;
  Ref<FreezeClock> _freezeClock;
  Ref<GearObject> _gearObject;
  Ref<Counter> _counter;
  // Whether it was last announced as busy; nothing before the first announcement.
  std::optional<bool> _needShowClock;
  // Those that do not make up a recipe yet.
  std::vector<Ref<board::ItemSettings>> _inputItems;
  std::vector<Ref<board::ItemSettings>> _outputItems;
  std::vector<RecipeData> _recipes;
  Ref<board::FactorySettings> _factorySettings;
};

}  // namespace game::board
