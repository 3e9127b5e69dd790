#pragma once

#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/hud/rewards/reward_tiles.h"
#include "game/ui/dialogs/dialog.h"

namespace game::hud {

// Pays what is still owed when the day of the daily tasks is over: the reached targets that were not claimed, and the
// final reward if it was earned. Rewards of one kind share a tile.
class DailyTasksEndDialog : public ui::Dialog {
 public:
  static void Describe(Fields<DailyTasksEndDialog>& fields);

  using Dialog::Init;
  void Init(TaskList taskData);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void TakeRewards();

 private:
  void BuildRewards();

  Ref<SceneObject> _container;
  Ref<ui::AnimatedButton> _takeButton;

  TaskList _taskData;
  std::vector<Ref<profile::RewardSettings>> _rewardSettings;
  bool _hasFinalReward = false;
  std::vector<Ref<DailyTasksEnd::RewardItem>> _rewardItems;
};

}  // namespace game::hud
