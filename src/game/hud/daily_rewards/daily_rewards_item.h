#pragma once

#include "game/hud/daily_rewards/daily_reward_item.h"

namespace engine {
class Image;
}

namespace game::hud {

// A day's card in the gift calendar. Once taken, an ordinary card ticks each of its rewards; the main one, the last of
// the cycle, has one check mark for all.
class DailyRewardsItem : public Component {
 public:
  static void Describe(Fields<DailyRewardsItem>& fields);

  // Shows that day's rewards, and whether they are taken, today's or still to come.
  void Init(int id, bool isMainReward);
  int Id() const { return _id; }

  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

  // Records the claim and pays at once; `onComplete` waits for the tiles.
  void TakeRewards(Action onComplete, float delay);

 private:
  void BuildRewardItems(std::vector<Ref<profile::RewardSettings>> rewards);
  void CreateItem(Ref<profile::RewardSettings> rewardSettings);
  void SetHeaderText(std::string_view text);
  void SetTakenStay();
  void SetNoTakenStay();
  void SetCurrentReward();
  void PlayBlinkAnimation();
  void ShowChecker(bool smoothly) { SetChecker(true, smoothly); }
  void HideChecker(bool smoothly) { SetChecker(false, smoothly); }
  void SetChecker(bool isShown, bool smoothly);

  Ref<SceneObject> _root;
  Ref<Image> _substarte;
  Ref<Text> _headerText;
  Ref<SceneObject> _itemsContainer;
  // The background of today's card.
  std::string _activeSpriteName;
  Ref<SceneObject> _checker;

  int _id = 0;
  bool _isMainReward = false;
  std::vector<Ref<profile::RewardSettings>> _rewardSettings;
  std::vector<Ref<DailyRewardItem>> _dailyRewardItems;
  Tween _checkerLtd;
};

}  // namespace game::hud
