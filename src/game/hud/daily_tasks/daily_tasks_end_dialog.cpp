#include "game/hud/daily_tasks/daily_tasks_end_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "game/board/settings/item_settings.h"
#include "game/orders/data/daily_task_settings.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/ui/buttons/animated_button.h"

namespace game::hud {

using DailyTasksEnd::ItemRewardItem;
using DailyTasksEnd::RewardItem;
using DailyTasksEnd::SimpleRewardItem;

REGISTER_CLASS(DailyTasksEndDialog);

void DailyTasksEndDialog::Describe(Fields<DailyTasksEndDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_container", &DailyTasksEndDialog::_container);
  fields.Required("_takeButton", &DailyTasksEndDialog::_takeButton);
}

void DailyTasksEndDialog::Init(TaskList taskData) {
  _taskData = std::move(taskData);
  ListenTo(_takeButton);
  BuildRewards();
}

void DailyTasksEndDialog::BuildRewards() {
  for (const std::shared_ptr<TaskData>& task : _taskData) {
    // Names are unique across the two folders.
    auto settings = orders::DailyTaskSettings::Load(task->nameTask, false);
    if (!settings) settings = orders::DailyTaskSettings::Load(task->nameTask, true);
    if (settings) {
      _rewardSettings.push_back(settings->GetRewardSettings());
    } else {
      shell::Log::Assert("not found settings {}", task->nameTask);
    }
  }
  _hasFinalReward = Player().DailyTasks().CheckAvailableToReceiveFinalReward();
  if (_hasFinalReward) _rewardSettings.push_back(Player().DailyTasks().LoadFinalReward());

  for (const Ref<profile::RewardSettings>& reward : _rewardSettings) CreateRewardItem(reward);
  Layout::RebuildNow(*_container);
}

void DailyTasksEndDialog::CreateRewardItem(Ref<profile::RewardSettings> rewardSettings) {
  if (const auto simple = rewardSettings.As<profile::RewardsSimpleSettings>()) {
    if (const auto tile = GetSimpleRewardItemByType(simple->GetTypeReward())) return tile->AddCount(simple->GetCount());
  } else if (const auto item = rewardSettings.As<profile::RewardItemSettings>()) {
    if (const auto tile = GetItemRewardItemBySettings(item->GetItemSettings())) return tile->IncrementCount();
  }
  if (const Ref<RewardItem> tile = RewardItem::Create(rewardSettings, _container)) _rewardItems.push_back(tile);
}

Ref<SimpleRewardItem> DailyTasksEndDialog::GetSimpleRewardItemByType(profile::TypeReward type) const {
  for (const Ref<RewardItem>& tile : _rewardItems) {
    const auto simple = tile.As<SimpleRewardItem>();
    if (simple && simple->RewardsSimpleSettings()->GetTypeReward() == type) return simple;
  }
  return nullptr;
}

Ref<ItemRewardItem> DailyTasksEndDialog::GetItemRewardItemBySettings(Ref<board::ItemSettings> itemSettings) const {
  for (const Ref<RewardItem>& tile : _rewardItems) {
    const auto item = tile.As<ItemRewardItem>();
    if (item && item->ItemSettings() == itemSettings) return item;
  }
  return nullptr;
}

bool DailyTasksEndDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _takeButton)) TakeRewards();
  return true;
}

void DailyTasksEndDialog::TakeRewards() {
  SetWillBeHide(true);
  profile::GrantRewards(_rewardSettings);

  DailyTasks& daily = Player().DailyTasks();
  for (const std::shared_ptr<TaskData>& task : _taskData) daily.ReceiveTask(task);
  if (_hasFinalReward) daily.ReceiveFinalReward();
  daily.TryNeedRegenerate();

  OnHideComplete.Add([] { Strip().DailyTasksController()->CheckNeedOpenDialogs(); });
  RewardItem::PlayTakeRewardAnimations(_rewardItems, {this, [this] { Hide(true); }});
}

}  // namespace game::hud
