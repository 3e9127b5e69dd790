#pragma once

#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class ScrollView;
class SortingGroup;
}  // namespace engine
namespace game::ui {
class ActivityTimer;
class ButtonEventHandler;
class ProgressFilledRounded;
class ProgressLabel;
class TapToContinue;
}  // namespace game::ui

namespace game::hud {

class DailyTasksItem;
class DailyTasksRewardItem;

// The day's star targets as a list, under the final reward and the countdown. A tap on a reached row pays it at once,
// and the last one pays the final reward too. When the day ends with something unclaimed, it gives way to the end
// dialog.
class DailyTasksDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<DailyTasksDialog>& fields);

  void Init() override;
  // Once the day's tasks have been drawn.
  bool CanOpenAlone() const override;
  bool Hide(bool needRemove) override;
  void OnClickCloseButton() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  // Both complete inside the call when there is nothing to claim.
  void TryReceiveTask(Ref<DailyTasksItem> row, float delay, Action onComplete);
  void TryReceiveFinalReward(Action onComplete, float delay);

  // Ask only while there is a row.
  Ref<DailyTasksItem> GetFirstDailTaskItem() const;
  // A tile that draws with its parent until it flies.
  Ref<DailyTasksRewardItem> CreateRewardItem(Ref<profile::RewardSettings> settings, Ref<SceneObject> parent) const;

 private:
  void Tick() override;

  void InitSorting();
  void InitGirl();
  // Adds the rows that are missing.
  void BuildTaskItems(bool smoothly, bool isFirstSibling);
  void TryCreateTaskItems(const std::shared_ptr<TaskData>& taskData, bool smoothly, bool isFirstSibling);
  bool CheckContainsTaskItemByData(const std::shared_ptr<TaskData>& taskData) const;
  bool CheckAllTaskItemIsReceive() const;
  bool CheckHaveCompletedTaskItem() const;
  void OnRemoveTaskItem();
  void ForceRebuildScrollRect();

  void UpdateProgressFilledReward();
  void UpdateStateFinalReward();
  void UpdateTapToContinue();
  void UpdateTimeText();
  void CheckNeedOpenEndDialog();

  Ref<ScrollView> _scrollRect;
  Ref<SceneObject> _dummyForFinalReward;
  Ref<ui::ProgressFilledRounded> _progressFilledFinalReward;
  Ref<ui::ProgressLabel> _progressLabelFinalReward;
  Ref<Button> _finalRewardButton;
  Ref<ui::ButtonEventHandler> _finalRewardButtonEventHandler;
  Ref<ui::TapToContinue> _tapToContinue;
  Ref<Animator> _girl;
  Ref<SortingGroup> _girlSortingGroup;
  Ref<Canvas> _headerCanvas;
  Ref<Canvas> _subHeaderCanvas;
  Ref<ui::ActivityTimer> _activityTimer;

  std::vector<Ref<DailyTasksItem>> _dailyTasksItems;
  Ref<DailyTasksRewardItem> _dailyTasksFinalRewardItem;
  // The final reward is flying off.
  bool _completeFinalNow = false;
  // This is the first look at a new day, so the strip button will show where to find it again.
  bool _needBlinkIcon = false;
};

}  // namespace game::hud
