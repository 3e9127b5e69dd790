#pragma once

#include "game/board/generators/producing_item.h"
#include "game/board/settings/spawner_settings.h"

namespace engine {
class Sprite;
}

namespace game::board {

class EnergyObject;
class FreezeClock;

// A generator: each tap spends energy and places an item of its table on the board. Two stacks ration it. The small one
// counts items and refills all at once; the big one counts energy and comes back unit by unit. When either runs out the
// generator freezes. One with limited health is used up in the end, and an auto-spawner fills the cells around it by
// itself and for nothing.
class Spawner : public ProducingItem {
 public:
  static void Describe(Fields<Spawner>& fields);

  Event<> OnChangeFreeze;
  Event<> OnSpawn;

  void Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) override;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  void SetGameField(Ref<GameField> gameField) override;

  Ref<board::SpawnerSettings> SpawnerSettings() const { return _spawnerSettings; }
  // False for the parts from which a generator is merged.
  bool IsActive() const { return _isActive; }
  bool IsFreeze() const { return _isFreeze; }

  bool IsPressingAvailable() const override;
  void OnDoubleClick() override;
  void OnMoveCompleteToCell() override;
  void StarHelpAnimation(Vec2 direction) override { NudgeRoot(direction); }
  void StopHelpAnimation() override { ReturnRoot(); }

  // ---- Spawning

  void Spawn(float delay);
  void TryAutoSpawn();
  // Takes a row that gives this item out of the bag.
  std::optional<SpawnedItem> GetItemsInPool(std::string_view itemName);

  // Energy from fillers is spent before the player's own.
  void AddFillerEnergy(int count);
  void DecreaseFillerEnergy(int count);
  int GetCountFillerEnergy() const { return _fillerEnergy; }

  bool IsHaveSmallStack(int count) const { return _smallStackSize >= count && IsHaveBigStack(count); }
  bool IsHaveBigStack(int count) const { return _bigStackSize >= count; }
  void DecrementSmallStack(int count);
  void RefreshSmallStack();
  void DecrementBigStack(int count);
  void IncrementBigStack(int count);
  void DecreaseHealth(int count);

  // ---- Waiting

  double GetLeftFreezeTime() const;
  float GetLeftProgressFreeze() const { return GetShareLeft(GetLeftFreezeTime(), _lastFreezeTime); }
  double GetLeftTimeToRegenerationSmallStack() const;
  double GetLeftTimeToRegenerationBigStack() const;
  double GetTimeToRegenerationOneItemBigStack() const;

  // ---- Recharging. The generator thaws at the next step of the clock.

  // The short wait: the one at the start, or for the small stack.
  bool CheckNeedDischargingCoolDown() const;
  int GetCostForDischargingCoolDown() const;
  void DischargingCoolDown();
  // The long wait, after the big stack ran out.
  bool CheckNeedChargeFully() const { return _timeForMinRegenerationBigStack > 0; }
  int GetCostForChargeFully() const;
  void ChargeFullyByCrystal();
  void ChargeFullyByAdvertising();

 private:
  void StartWorking();
  bool IsAutoSpawner() const { return _spawnerSettings && _spawnerSettings->GetAutoSpawn(); }
  void FollowBoardEvents();
  void ReadPool(std::string_view text);
  std::string WritePool() const;

  void Pay(int cost);
  void ReturnFillerEnergy();

  void AdvanceTime(double seconds) override;
  void UpdateStartCoolDownTime(double seconds);
  void RegenerateStacks(double seconds);
  void UpdateTimeForMinRegenerationBigStack(double seconds);
  void ResetTimers();
  void UpdateFreeze();
  void Freeze(bool smoothly);
  void Defrost(bool smoothly);

  void UpdateAddOns(bool smoothly) override;
  void UpdateCorner(bool smoothly, float delay = 0);
  bool IsEnergyMarkWanted() const { return _isActive && IsInPlay() && !_isFreeze && !IsAutoSpawner(); }
  void UpdateVisualEnergyIcon(bool smoothly);
  Ref<Sprite> GetEnergySprite() const;
  void UpdateEffectParticle(bool smoothly);
  void StopEffectParticle(bool smoothly);
  void PlayFillerEffect();

  Ref<FreezeClock> _clock;
  Ref<EnergyObject> _energyObject;
  Ref<SceneObject> _dummyToParticleEffect;
  bool _isActive = true;
  SpawnPool _pool;
  // Energy units left before it is used up; -1 is endless.
  int _health = -1;
  int _smallStackSize = 0;
  double _timeForRegenerateSmallStack = 0;
  int _bigStackSize = 0;
  double _timeForRegenerateBigStack = 0;
  double _timeForMinRegenerationBigStack = 0;
  // The whole length of the present freeze, which is the scale of the clock.
  double _lastFreezeTime = 0;
  double _startCoolDownTime = 0;
  int _fillerEnergy = 0;
  Ref<SceneObject> _effectParticle;
  Ref<GameField> _autoSpawnEventsGameField;
  Ref<board::SpawnerSettings> _spawnerSettings;
  bool _isFreeze = false;
};

}  // namespace game::board
