/*
 * Shows the picture and count of one item reward, grants the item and sends its picture off to
 * where it goes. Init makes the picture, ApplyRewards adds the item and PlayTakeAnimation hands
 * the picture over and empties _item, so ApplyRewards has to run first. In both, the note chooses
 * between the merge activities controller and the box, and without a picture both do nothing.
 */
#include "game/orders/views/custom_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/board/items/item.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::orders {

namespace {

constexpr float kItemScale = 0.5f;

}  // namespace

REGISTER_CLASS(CustomRewardItem);

void CustomRewardItem::Describe(Fields<CustomRewardItem>& fields) {
  fields.Base<SortedView>();
  fields.Required("_countText", &CustomRewardItem::_countText);
}

void CustomRewardItem::Init(const RewardData& rewardData, int count) {
  _count = count;
  // A single item shows no number.
  _countText->SetText(count > 1 ? std::to_string(count) : "");
  _item = CreateItemPicture(shell::DictionaryExtensions::Deserialize(rewardData.GetContent()), this);
  if (!_item) return;
  _item->SetScale(kItemScale);
  _item->Node().SetAsFirstSibling();
}

void CustomRewardItem::ApplyRewards() {
  if (!_item) return;
  if (GetNote() == kMergeActivitiesNote) {
    Strip().MergeActivitiesController()->AddItem(_item, _count);
  } else {
    Strip().BoxController()->AddItem(_item);
  }
}

void CustomRewardItem::PlayTakeAnimation(float time) {
  // Taken out of the view first, so later changes of layer or order no longer reach the picture in
  // flight, and a second call does nothing.
  const Ref<board::Item> item = std::exchange(_item, nullptr);
  if (!item) return;
  if (GetNote() == kMergeActivitiesNote) {
    Strip().MergeActivitiesController()->AttachItem(item, true, time, _count);
  } else {
    Strip().BoxController()->AttachItem(item, true, time);
  }
}

void CustomRewardItem::SetSortingLayer(std::string_view layer) {
  RewardItem::SetSortingLayer(layer);
  if (_item) _item->SetSortingLayer(layer);
}

void CustomRewardItem::SetSortingOrder(int order) {
  RewardItem::SetSortingOrder(order);
  if (_item) _item->SetSortingOrder(order);
}

}  // namespace game::orders
