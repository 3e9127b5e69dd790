/*
 * Lists what an ended activity still owes, then pays it out on closing. Init gathers the items and
 * the rewards into two lists and builds tiles from them, putting repeats together. The tiles are
 * for show: Hide pays from the lists themselves, switches the activity off, and lets the base
 * dialog hide only when the tiles' animations are done.
 */
#include "game/events/merge_activities/merge_activity_reward_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/scenery.h"
#include "game/hud/rewards/reward_tiles.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/text/text_extensions.h"

namespace game::events {
namespace {

using hud::DailyTasksEnd::ItemRewardItem;
using hud::DailyTasksEnd::RewardItem;
using hud::DailyTasksEnd::SimpleRewardItem;

constexpr int kHeaderOrder = 15;
constexpr int kTakeTextId = 618;
constexpr int kCloseTextId = 529;

}  // namespace

REGISTER_CLASS(MergeActivityRewardDialog);

void MergeActivityRewardDialog::Describe(Fields<MergeActivityRewardDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_container", &MergeActivityRewardDialog::_container);
  fields.Required("_emptyNote", &MergeActivityRewardDialog::_emptyNote);
  fields.Required("_takeButton", &MergeActivityRewardDialog::_takeButton);
  fields.Required("_takeButtonText", &MergeActivityRewardDialog::_takeButtonText);
  fields.Required("_headerCanvas", &MergeActivityRewardDialog::_headerCanvas);
  fields.Required("_scenery", &MergeActivityRewardDialog::_scenery);
}

void MergeActivityRewardDialog::Init() {
  _activity = MergeActivitiesController::Instance()->GetMergeActivity(Type());
  ListenTo(_takeButton);
  _scenery->Init(*this);
  DrawAbove(*this, _headerCanvas, kHeaderOrder);
  BuildRewards();
}

// Both lists are taken once and kept, so what Hide pays is what was listed here. Items come first,
// and item rewards from the second list then join their tiles.
void MergeActivityRewardDialog::BuildRewards() {
  _itemSettings = _activity->GetRewardsFromGameFieldAndBoxItems();
  _rewardSettings = _activity->GetRewardSettings();
  for (const Ref<board::ItemSettings>& item : _itemSettings) CreateRewardItem(item);
  for (const Ref<profile::RewardSettings>& reward : _rewardSettings) CreateRewardItem(reward);

  // Goes by the tiles and not by the lists, so a reward that gets no tile does not count as
  // something to show.
  const bool isEmpty = _rewardItems.empty();
  shell::SetLocalizedText(_takeButtonText, isEmpty ? kCloseTextId : kTakeTextId);
  _container->SetActive(!isEmpty);
  _emptyNote->SetActive(isEmpty);
  Layout::RebuildNow(*_container);
}

// One tile stands for all items with the same settings object: for items A, A and B there are two
// tiles, and A's count is raised once.
void MergeActivityRewardDialog::CreateRewardItem(Ref<board::ItemSettings> itemSettings) {
  for (const Ref<RewardItem>& each : _rewardItems) {
    const auto tile = each.As<ItemRewardItem>();
    if (tile && tile->ItemSettings() == itemSettings) return tile->IncrementCount();
  }
  const auto tile = Assets::Instantiate<ItemRewardItem>("Dialogs/DailyTaskEnd/ItemRewardItem", _container);
  tile->Init(itemSettings);
  _rewardItems.push_back(tile);
}

// An item reward is passed to the overload above, so it shares a tile with equal items from the
// first list. Amounts are joined by reward type: 50 and then 20 of one type make one tile, with 20
// added to it. A reward of neither kind gets no tile but stays in the list that Hide grants.
void MergeActivityRewardDialog::CreateRewardItem(Ref<profile::RewardSettings> rewardSettings) {
  if (const auto item = rewardSettings.As<profile::RewardItemSettings>()) {
    return CreateRewardItem(item->GetItemSettings());
  }
  const auto amount = rewardSettings.As<profile::RewardsSimpleSettings>();
  if (!amount) return;
  for (const Ref<RewardItem>& each : _rewardItems) {
    const auto tile = each.As<SimpleRewardItem>();
    if (tile && tile->RewardsSimpleSettings()->GetTypeReward() == amount->GetTypeReward()) {
      return tile->AddCount(amount->GetCount());
    }
  }
  if (const Ref<RewardItem> tile = RewardItem::Create(amount, _container)) _rewardItems.push_back(tile);
}

bool MergeActivityRewardDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _takeButton)) Hide(true);
  return true;
}

// The first call does the paying, and later ones return false, so a second click during the
// animations cannot pay twice. Payment comes before the animations and does not depend on their
// finishing. Item rewards in the second list are left to GrantRewards; the box loop handles just
// the first list, so nothing is paid by both.
bool MergeActivityRewardDialog::Hide(bool needRemove) {
  if (WillBeHide()) return false;
  SetWillBeHide(true);

  const Ref<orders::BoxController> box = Strip().BoxController();
  for (const Ref<board::ItemSettings>& item : _itemSettings) {
    box->AddItemData(item);
    box->UpdateBoxItem(true);
  }
  profile::GrantRewards(_rewardSettings);
  _activity->TryDisable();

  // The base hide waits in the callback, which keeps the dialog and its tiles in place while they
  // animate.
  RewardItem::PlayTakeRewardAnimations(_rewardItems, {this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

}  // namespace game::events
