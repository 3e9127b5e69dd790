#pragma once

#include "game/board/generators/producing_item.h"
#include "game/board/settings/creation_hub_settings.h"

namespace game::board {

class FreezeClock;
class StateObject;

// A generator that needs no energy. It gives a stack of items, rests, and gives the next, looking emptier each time,
// until its last stack is out. On an event's board it rests by that event's clock.
class CreationHub : public ProducingItem {
 public:
  static void Describe(Fields<CreationHub>& fields);

  Event<> OnChangeFreeze;
  Event<> OnSpawn;

  void Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) override;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  void SetGameField(Ref<GameField> gameField) override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void OnDoubleClick() override;
  void StarHelpAnimation(Vec2 direction) override { NudgeRoot(direction); }
  void StopHelpAnimation() override { ReturnRoot(); }

  void Spawn(float delay);
  bool IsFreeze() const { return _isFreeze; }
  double GetCoolDownTime() const { return _coolDownTime; }
  int GetStackSize() const { return _stackSize; }
  float GetLeftProgressFreeze() const;

 private:
  void StartWorking();
  void FollowBoardClock();
  void DecrementStack();
  void AdvanceTime(double seconds) override;
  void UpdateCoolDownTime(double seconds);
  void Freeze(bool smoothly);
  void Defrost(bool smoothly);
  void UpdateState(bool smoothly);
  void UpdateAddOns(bool smoothly) override;
  void SortEffect();

  std::vector<Ref<StateObject>> _healthState;
  Ref<FreezeClock> _clock;
  Ref<SceneObject> _particleSystem;
  Ref<CreationHubSettings> _creationHubSettings;
  // Stacks left, the present one included.
  int _health = -1;
  double _coolDownTime = 0;
  int _stackSize = 0;
  SpawnPool _pool;
  bool _isFreeze = false;
};

}  // namespace game::board
