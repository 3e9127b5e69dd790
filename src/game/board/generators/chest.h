#pragma once

#include "game/board/generators/producing_item.h"
#include "game/board/settings/chest_settings.h"

namespace engine {
class Animator;
}

namespace game::board {

class FreezeClock;

// A chest takes time to open, and only one may be opening at once. Once open it gives an item a tap, onto the main
// board, and vanishes with the last.
class Chest : public ProducingItem {
 public:
  static void Describe(Fields<Chest>& fields);

  // The opening started or ended.
  Event<> OnChangeState;

  void Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) override;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  bool IsAvailableMerge() const override { return !_isOpen; }
  bool IsSwampAvailable() const override { return true; }
  bool IsAvailableForTask() const override { return true; }
  // Goes by the profile's time away, whichever board asks.
  void UpdateTimeAfterLoad(double seconds) override;
  void OnDoubleClick() override;

  // Starts the clock.
  void Open();
  // True from the start of the opening.
  bool GetOpen() const { return _isOpen; }
  bool CheckOpeningState() const { return _isOpen && _leftTimeToOpening > 0; }
  int GetTimeToOpen() const;
  double GetLeftTimeToOpening() const { return _leftTimeToOpening; }
  float GetLeftProgressFreeze() const { return GetShareLeft(_leftTimeToOpening, GetTimeToOpen()); }
  int GetCostSpeedUp() const { return GetCostToSkip(_leftTimeToOpening); }
  void SpeedUp();

  // Gives the next item.
  void OnSpawn();
  void DecreaseHealth();

 private:
  void WhenEnabled() override;

  bool IsReady() const { return _isOpen && _leftTimeToOpening <= 0; }
  void StartWorking();
  std::optional<SpawnedItem> TakeNextRow();
  void AdvanceTime(double seconds) override;
  void SetFreeze(bool isFreeze);
  void UpdateAddOns(bool smoothly) override;
  void SortEffects();

  Ref<Animator> _animator;
  Ref<SceneObject> _effect_1;
  Ref<SceneObject> _effect_2;
  Ref<FreezeClock> _clock;
  Ref<SceneObject> _lock;
  SpawnPool _pool;
  Ref<ChestSettings> _chestSettings;
  bool _isFreeze = false;
  // Items left in a chest that draws them; -1 is endless.
  int _health = -1;
  // The row last given by a chest that gives its rows in order.
  int _spawnIndex = -1;
  std::vector<int> _forceSpawnedItems;
  bool _isOpen = false;
  double _leftTimeToOpening = 0;
};

}  // namespace game::board
