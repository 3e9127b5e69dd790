/*
 * Draws one chain as a slot and passes on to its reward panel whether the target exists. Init
 * decides between a lock and an open slot by the activity's stage, and the overload that takes a
 * dialog also tries to build the panel. Later reports create the item's picture on first need and
 * reach the panel only if there is one.
 */
#include "game/events/merge_activities/slot_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/events/merge_activities/reward_panel.h"
#include "game/orders/views/view_helpers.h"

namespace game::events {

REGISTER_CLASS(SlotItem);

void SlotItem::Describe(Fields<SlotItem>& fields) {
  fields.Required("_slotImage", &SlotItem::_slotImage);
  fields.Required("_lockDummy", &SlotItem::_lockDummy);
  fields.Required("_itemDummy", &SlotItem::_itemDummy);
  fields.Required("_bubbleDummy", &SlotItem::_bubbleDummy);
  fields.Required("_dummyForProgress", &SlotItem::_dummyForProgress);
  fields.Optional("_transitionObject", &SlotItem::_transitionObject);
}

void SlotItem::Init(Ref<events::MergeActivityDialog> mergeActivityDialog, Ref<events::ChainData> chainData) {
  _mergeActivityDialog = mergeActivityDialog;
  // The other overload stores the chain data that TryBuildRewardPanel reads, so it has to be
  // called first.
  Init(mergeActivityDialog->Type(), chainData);
  TryBuildRewardPanel();
}

// A new stage comes with a new dialog, so no slot ever has to lose its lock.
void SlotItem::Init(ui::TypeDialog typeDialog, Ref<events::ChainData> chainData) {
  _chainData = chainData;
  const Ref<MergeActivity> activity = MergeActivitiesController::Instance()->GetMergeActivity(typeDialog);
  if (!activity->CheckAvailableByStage(*chainData)) CreateLockObject();
}

void SlotItem::CreateLockObject() {
  // The image is shrunk to nothing instead of being deactivated, and the lock is placed under a
  // dummy of its own.
  _slotImage->Node().SetLocalScale(0);
  Assets::Instantiate("Dialogs/MergeActivity/MinstrelFestival/Slots/Lock", _lockDummy);
}

void SlotItem::TryBuildRewardPanel() {
  const Ref<MergeActivity> activity = _mergeActivityDialog->GetMergeActivity();
  const int chainId = activity->GetMergeActivitiesSettings()->GetChainId(_chainData);
  // No panel is built for a chain that has already paid or whose stage has not been reached.
  if (activity->CheckContainsInGivenChain(chainId) || !activity->CheckAvailableByStage(*_chainData)) return;
  const bool hasRewards = !_chainData->GetRewards().empty();
  if (!hasRewards && !_chainData->isTransition) return;

  _rewardPanel = Instantiate(_mergeActivityDialog->RewardPanelPrefab(), _bubbleDummy);
  // Rewards take precedence: a transition chain that has some gets an ordinary panel, and only one
  // without any shows the key.
  hasRewards ? _rewardPanel->Init(this, chainId) : _rewardPanel->InitKey(this, chainId);
}

void SlotItem::TrySetActiveTransitionObject(bool isActive) {
  if (_transitionObject) _transitionObject->SetActive(isActive);
}

void SlotItem::OnContainsCreatedItem(bool smoothly) {
  TryCreateItem(smoothly);
  if (_rewardPanel) _rewardPanel->OnContainsCreatedItem(smoothly);
}

// Only the panel is told; a picture that was already created stays in the slot.
void SlotItem::OnNotContainsCreatedItem(bool smoothly) {
  if (_rewardPanel) _rewardPanel->OnNotContainsCreatedItem(smoothly);
}

void SlotItem::TryCreateItem(bool smoothly) {
  // Repeated reports keep the first picture, so it is neither duplicated nor animated again.
  if (_item) return;
  _item = orders::CreateItemPicture(_chainData->targetItem->GetSerializeData(), _itemDummy);
  _item->SetEnableOverrideSorting(false);
  // Hiding it at once gives Show a hidden state to start from.
  _item->Hide(false);
  _item->Show(smoothly);
}

}  // namespace game::events
