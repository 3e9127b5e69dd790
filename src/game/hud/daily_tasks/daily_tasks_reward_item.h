#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/shell/tweens/ltd_manager.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::board {
class Item;
}

namespace game::hud {

// What a daily task or the day's final reward gives, as the dialog and the strip button show it.
class DailyTasksRewardItem : public Component {
 public:
  static void Describe(Fields<DailyTasksRewardItem>& fields);

  // The tile that suits the reward, set up to show it; none for an empty reward or a kind without a template.
  static Ref<DailyTasksRewardItem> Create(Ref<profile::RewardSettings> settings, NodeRef parent);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  virtual void SetSortingLayer(std::string_view layer);
  virtual void SetSortingOrder(int order);
  // Off, the tile draws with whatever it sits in; on, at its own order.
  void DisableCanvas() { SetOverrideSorting(false); }
  void EnableCanvas() { SetOverrideSorting(true); }

  virtual void DisableCountText() {}
  // Shrinks it away.
  virtual void HideCountText() {}

  void SetAlpha(float alpha);
  void SetAlpha(float alpha, float time, float delay, Action onComplete, Ease ease);
  void SetScaleRoot(float scale);
  void SetScaleRoot(float scale, float time, float delay, Action onComplete, Ease ease);
  void SetScaleChecker(float scale);
  void SetScaleChecker(float scale, float time, float delay, Action onComplete, Ease ease);
  void MoveLocalRoot(Vec2 position, float time, Action onComplete, Ease ease);

  // In both a copy flies off and the tile is ticked. A row's copy leaves the list, so that its mask does not cut it;
  // the final reward pulses first.
  void PlayTakeRewardAnimation(float delay, Action onComplete);
  void PlayTakeFinalRewardAnimation(float delay, Action onComplete);

 protected:
  virtual void SetOverrideSorting(bool value);

 private:
  Ref<DailyTasksRewardItem> CreateCopy();
  void FlyOff(Ref<DailyTasksRewardItem> copy, Action onComplete);

  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Canvas> _checkerCanvas;
  Ref<SceneObject> _checker;
  shell::LtdManager _ltdManager;
};

// An icon with a count.
class DailyTasksSimpleRewardItem : public DailyTasksRewardItem {
 public:
  static void Describe(Fields<DailyTasksSimpleRewardItem>& fields);

  void Init(Ref<profile::RewardsSimpleSettings> settings) { SetCount(settings->GetCount()); }
  void SetCount(int count);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void DisableCountText() override;
  void HideCountText() override;

 private:
  void SetOverrideSorting(bool value) override;

  Ref<Canvas> _canvas;
  Ref<Text> _countText;
};

// A board item.
class DailyTasksItemRewardItem : public DailyTasksRewardItem {
 public:
  static void Describe(Fields<DailyTasksItemRewardItem>& fields);

  void Init(Ref<profile::RewardItemSettings> settings);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  void SetOverrideSorting(bool value) override;

  Ref<SceneObject> _dummy;
  Ref<board::Item> _item;
};

}  // namespace game::hud
