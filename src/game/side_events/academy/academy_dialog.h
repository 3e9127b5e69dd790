#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class ScrollView;
}
namespace game::ui {
class ActivityTimer;
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::side_events {

class AcademyGiftItem;
class AcademyRewardPanel;
class AcademySubTaskItem;
class AcademyTasksItem;

// The academy's series of orders and its gifts. Opening it pays the gifts that are earned. It then walks from the
// progress that it showed last to the present one, stepping aside at each gift for the dialog that presents it. Closing
// it ends a finished academy.
class AcademyDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<AcademyDialog>& fields);

  void Init() override;
  // While the academy is under way.
  bool CanOpenAlone() const override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  Ref<AcademySubTaskItem> AcademySubTaskItemPrefab() const { return _academySubTaskItemPrefab; }
  // Gifts are numbered from 1.
  Ref<AcademyGiftItem> GetGiftByIndex(int index) const { return _academyGiftItems.at(static_cast<size_t>(index - 1)); }
  // Does nothing while a panel is open.
  void OpenRewardsPanel(const AcademyGiftItem& gift);
  void RemoveRewardsPanel();

 private:
  void Tick() override;
  void OnShownComplete() override;

  void BuildGifts();
  void BuildTasks();
  void TryApplyRewards();

  // The walk: each call covers the stretch up to the next gift, or to the present count.
  void UpdateStay();
  void UpdateStayTaskItem(int first, int last);
  void UpdateProgress(int count, bool smoothly, Action onComplete = {});
  void FocusToTaskItem(int index);
  void OpenRewardDialog(int rewardIndex, Action onComplete);
  void ReturnFromRewardDialog();
  void CompleteWalk();

  Ref<ui::ActivityTimer> _activityTimer;
  Ref<SceneObject> _rewardsContainer;
  Ref<SceneObject> _finalRewardsContainer;
  Ref<ui::ProgressFilledRounded> _progressFilledRounded;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<ScrollView> _scrollRect;
  Ref<AcademyTasksItem> _academyTasksItemPrefab;
  Ref<AcademySubTaskItem> _academySubTaskItemPrefab;

  // The walk is over, and input is accepted.
  bool _wasCompleted = false;
  // Where the walk stands, and where it goes.
  int _lastTaskIndex = 0;
  int _currentTaskIndex = 0;
  Ref<AcademyRewardPanel> _rewardsPanel;
  std::vector<Ref<AcademyTasksItem>> _academyTasksItems;
  std::vector<Ref<AcademyGiftItem>> _academyGiftItems;
  Tween _scrollLtd;
};

}  // namespace game::side_events
