#pragma once

#include "engine/animation/tween.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/ui/effects/fading_object.h"
#include "game/ui/interactable.h"

namespace game::ui {
class ButtonEventHandler;
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::hud {

class DailyTasksDialog;
class DailyTasksRewardItem;

// A row of the daily tasks dialog: how near its target is, and what it gives. It lights up when it can be claimed, and
// is darkened afterwards.
class DailyTasksItem : public ui::Interactable {
 public:
  static void Describe(Fields<DailyTasksItem>& fields);

  void Init(Ref<DailyTasksDialog> dialog, std::shared_ptr<hud::TaskData> taskData);

  const std::shared_ptr<hud::TaskData>& TaskData() const { return _taskData; }
  Ref<engine::Button> Button() const { return _button; }
  // None when the task's settings are gone.
  Ref<profile::RewardSettings> GetRewardSettings() const { return _rewardSettings; }
  // Its claim is being animated.
  bool IsCompleted() const { return _isCompleted; }
  void SetIsCompleted(bool value) { _isCompleted = value; }

  void UpdateProgress();
  void UpdateState();
  void TryReceiveTask();
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  void SetScale(Vec2 scale, float time, float delay, Action onComplete, Action onUpdate, Ease ease);
  void Show(Action onComplete, Action onUpdate);
  // The reward flies off, and then the row folds up.
  void PlayTakeRewardAnimation(float delay, Action onComplete, Action onUpdate);

 private:
  Ref<Image> _substrate;
  Ref<engine::Button> _button;
  Ref<ui::ButtonEventHandler> _buttonEventHandler;
  Ref<ui::ProgressFilledRounded> _progressFilledRounded;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<SceneObject> _dummyReward;
  Color _availableTocompletedColor;

  Ref<DailyTasksDialog> _dialog;
  std::shared_ptr<hud::TaskData> _taskData;
  Ref<profile::RewardSettings> _rewardSettings;
  Ref<DailyTasksRewardItem> _dailyTaskRewardItem;
  std::unique_ptr<ui::FadingObject> _fadingObject;
  Tween _scaleLtd;
  bool _isCompleted = false;
};

}  // namespace game::hud
