#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"

namespace engine {
class Text;
}
namespace game::board {
class Item;
}

namespace game::hud::DailyTasksEnd {

// A tile in a list of what a dialog gives: a picture, "x" and a count, and in some templates a check mark.
class RewardItem : public Component {
 public:
  // The templates of the plain dialogs that pay a list.
  static constexpr std::string_view kDefaultFolder = "Dialogs/DailyTaskEnd/";

  static void Describe(Fields<RewardItem>& fields);

  // The tile that suits the reward, from that folder's "<kind>RewardItem"; none for an empty reward.
  static Ref<RewardItem> Create(Ref<profile::RewardSettings> settings, NodeRef parent,
                                std::string_view folder = kDefaultFolder);
  // The same for a list, in which the rewards of one kind, and of one board item, share a tile.
  static std::vector<Ref<RewardItem>> CreateList(const std::vector<Ref<profile::RewardSettings>>& rewards,
                                                 NodeRef parent, std::string_view folder = kDefaultFolder);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  virtual void SetSortingLayer(std::string_view /*layer*/) {}
  virtual void SetSortingOrder(int /*order*/) {}

  void ShowChecker(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void HideChecker(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

  // A copy of the picture flies off; the tile stays as it is.
  virtual void PlayTakeRewardAnimation(float delay, Action onComplete = {});
  // For each of the tiles in turn. With none, it completes inside the call.
  static void PlayTakeRewardAnimations(const std::vector<Ref<RewardItem>>& tiles, Action onComplete);

 protected:
  void SetCount(int count);

  Ref<SceneObject> _icon;
  int _count = 0;

 private:
  void UpdateCountLabel();
  void SetChecker(bool isShown, bool smoothly, float time, float delay, Action onComplete);

  Ref<Text> _countText;
  Ref<SceneObject> _checker;
  Tween _checkerLtd;
};

// Crystals, energy and the like.
class SimpleRewardItem : public RewardItem {
 public:
  void Init(Ref<profile::RewardsSimpleSettings> settings);

  Ref<profile::RewardsSimpleSettings> RewardsSimpleSettings() const { return _rewardsSimpleSettings; }
  void AddCount(int value) { SetCount(_count + value); }

 private:
  Ref<profile::RewardsSimpleSettings> _rewardsSimpleSettings;
};

// A board item. Its count starts at one, whatever the reward's settings say.
class ItemRewardItem : public RewardItem {
 public:
  void Init(Ref<profile::RewardItemSettings> settings);
  void Init(Ref<board::ItemSettings> itemSettings);

  // None for a tile that was made from the item alone.
  Ref<profile::RewardItemSettings> RewardItemSettings() const { return _rewardItemSettings; }
  Ref<board::ItemSettings> ItemSettings() const { return _itemSettings; }
  void IncrementCount() { SetCount(_count + 1); }

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  Ref<profile::RewardItemSettings> _rewardItemSettings;
  Ref<board::ItemSettings> _itemSettings;
  Ref<board::Item> _item;
};

}  // namespace game::hud::DailyTasksEnd
