#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::board {
class Item;
}

namespace game::hud {

// One reward on a day's card of the gift calendar.
class DailyRewardItem : public Component {
 public:
  static constexpr float kCheckerTime = 0.2f;

  static void Describe(Fields<DailyRewardItem>& fields);

  // The tile that suits the reward, set up to show it; none for an empty reward or a kind without a template.
  static Ref<DailyRewardItem> Create(Ref<profile::RewardSettings> settings, NodeRef parent);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  virtual void SetSortingLayer(std::string_view layer);
  virtual void SetSortingOrder(int order);
  virtual void AddDeltaSortingOrder(int delta);

  void ShowChecker(bool smoothly);
  void HideChecker(bool smoothly);
  void Hide(bool smoothly, float time, float delay, Action onComplete);
  void MoveLocalRoot(Vec2 position, float time, Action onComplete, Ease ease);

  // A copy flies off.
  void TakeReward(float delay, bool needShowChecker, Action onComplete);

 protected:
  Ref<Canvas> _checkerCanvas;

 private:
  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _checker;
  Tween _checkerLtd;
  Tween _alphaLtd;
  Tween _moveLtd;
};

// An icon with a count.
class DailySimpleRewardItem : public DailyRewardItem {
 public:
  static void Describe(Fields<DailySimpleRewardItem>& fields);

  void Init(Ref<profile::RewardsSimpleSettings> settings) { SetCount(settings->GetCount()); }
  void SetCount(int count);

 private:
  Ref<Text> _countText;
};

// A board item.
class DailyItemRewardItem : public DailyRewardItem {
 public:
  static void Describe(Fields<DailyItemRewardItem>& fields);

  void Init(Ref<profile::RewardItemSettings> settings);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void AddDeltaSortingOrder(int delta) override;

 private:
  Ref<SceneObject> _dummy;
  Ref<board::Item> _item;
};

}  // namespace game::hud
