#pragma once

#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::board {
class Item;
}

namespace game::events {

// One reward with its count, inside a reward button of the ladder.
class BattlePassRewardItem : public Component {
 public:
  static void Describe(Fields<BattlePassRewardItem>& fields);

  void SetCount(int count);
  // A copy rises and fades, and the view itself stays.
  void TakeReward(float delay);

 private:
  void FlyOff();

  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _countText;
};

// Crystals, energy or stars; the icon comes with the template of that kind.
class BattlePassSimpleRewardItem : public BattlePassRewardItem {
 public:
  static Ref<BattlePassRewardItem> Create(const profile::RewardsSimpleSettings& settings, Ref<SceneObject> parent);
};

// A board item.
class BattlePassItemRewardItem : public BattlePassRewardItem {
 public:
  static void Describe(Fields<BattlePassItemRewardItem>& fields);
  static Ref<BattlePassRewardItem> Create(const profile::RewardItemSettings& settings, Ref<SceneObject> parent);

 private:
  void Init(const profile::RewardItemSettings& settings);
  void WhenEnabled() override;

  Ref<SceneObject> _dummy;
  Ref<board::Item> _item;
};

}  // namespace game::events
