/*
 * Shows the waiting items of a merge activity as a button with a stack of item views. An arriving
 * item is first recorded with the activity by AttachItem, then flown in by AddItem, and Land
 * reports the record back and reduces the stack to what should be seen. New containers enter at
 * the front of the list, so the back one is the next out. Init has to come first, because the
 * other steps use the activity and the canvas it sets up.
 */
#include "game/events/merge_activities/box_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/item_container.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/log.h"
#include "game/ui/animation/transition.h"

namespace game::events {
namespace {

using orders::ItemContainer;

constexpr int kOrderAboveBoard = 500;
// From the button's order: where items draw while they arrive, and once they have.
constexpr int kArrivingOrder = -5;
// Resting views lie far below the button and arriving ones close to it. With the button at 1000, a
// container with id 1 arrives at 1000 - 5 + 2 = 997 and the first in the list rests at 550.
constexpr int kRestingOrder = -450;
constexpr int kOrderStep = 2;

constexpr float kAppearTime = 0.3f;
constexpr float kGrowDelay = 0.1f;
constexpr float kSettleTime = 0.2f;
constexpr float kFlyAngle = 90;

}  // namespace

REGISTER_CLASS_AS(BoxItem, "MergeActivities.BoxItem");

void BoxItem::Describe(Fields<BoxItem>& fields) {
  fields.Required("_root", &BoxItem::_root);
  fields.Required("_button", &BoxItem::_button);
  fields.Required("_countLabel", &BoxItem::_countLabel);
  fields.Required("_containersDummy", &BoxItem::_containersDummy);
  fields.Required("_canvasGroup", &BoxItem::_canvasGroup);
  fields.Required("_canvas", &BoxItem::_canvas);
  fields.Required("_itemContainerPrefab", &BoxItem::_itemContainerPrefab);
}

void BoxItem::Init(Ref<MergeActivityDialog> mergeActivityDialog) {
  _mergeActivityDialog = mergeActivityDialog;
  _activity = mergeActivityDialog->GetMergeActivity();
  ListenTo(_button);
  const Ref<EventGameField> field = mergeActivityDialog->EventGameField();
  // The board must exist by now, as the button takes its layer and sits 500 above its upper order:
  // 20 there gives 520 here.
  _canvas->SetLayerAndOrder(field->OverGameFieldLayerName(), field->OverGameFieldSortingOrder() + kOrderAboveBoard);
}

void BoxItem::Show(bool smoothly, float time, float delay) {
  _isShown = true;
  _canvasGroup->SetBlocksRaycasts(true);
  // The fade takes half the time of the unfolding, so the box is opaque before it is fully wide.
  ui::Transition{smoothly, time / 2, delay, Ease::InCubic}.Alpha(_alphaLtd, _canvasGroup, 1);
  ui::Transition{smoothly, time, delay, Ease::OutCubic}.ScaleX(_scaleRootLtd, _root, 1);
}

// The play button takes its place, and must get the taps.
void BoxItem::Hide(bool smoothly, float time, float delay) {
  _isShown = false;
  _canvasGroup->SetBlocksRaycasts(false);
  const ui::Transition fold{smoothly, time, delay, Ease::InCubic};
  fold.Alpha(_alphaLtd, _canvasGroup, 0);
  fold.ScaleX(_scaleRootLtd, _root, 0);
}

void BoxItem::UpdateCountLabel() {
  _countLabel->SetText(std::to_string(_activity->GetCountItemsInBoxItems()));
  // The number may have gained or lost a digit, so the row is laid out again at once.
  Layout::RebuildNow(*_countLabel->Node().Parent());
}

bool BoxItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _mergeActivityDialog->OnClickBoxItem();
  return true;
}

// ---- Arrivals

void BoxItem::AttachItem(Ref<board::Item> item) {
  _activity->AddAttachItemData(item->Serialize());
}

void BoxItem::AddItem(Ref<board::Item> item, bool smoothly, float time, Action onComplete) {
  SetIgnoreTime(time);
  // Taken before the item is touched, so that it matches the text AttachItem gave the activity.
  // Land uses it to say which item has arrived.
  const std::string record = item->Serialize();
  const Ref<ItemContainer> container = CreateItemContainer();
  container->OnAttachCompleted = onComplete;
  Fill(container, item);
  if (!smoothly) {
    item->SetScale(1);
    item->SetLocalPosition(kZero);
    // Without a flight the landing happens before AddItem returns.
    return Land(container, record);
  }
  // The container and the record are captured by copy, because this runs after AddItem has
  // returned.
  const auto arrive = [=, this] {
    Land(container, record);
    item->SetScale(1, kSettleTime, 0);
  };
  // Growth starts 0.1 s after the flight. With a time of 1 s the flight is over at 1 s, when the
  // growth would still need 0.1 s; arrive then asks for full size again, over 0.2 s.
  item->SetScale(1, time, kGrowDelay, {}, Ease::OutBack);
  item->MoveCurveToLocalPosition(kZero, time, 0, {this, arrive}, kFlyAngle, orders::kFlyCurveLength, Ease::OutQuart);
}

void BoxItem::Land(Ref<ItemContainer> container, const std::string& record) {
  _activity->LandAttachItemData(record);
  container->SetIsCompleted(true);
  container->InvokeOnAttachCompleted();
  // The view that was there before stays. If three fly into an empty box, the first to land finds
  // 3 containers and goes, the second finds 2 and goes, and the third stays.
  if (_itemContainers.size() > 1) return RemoveContainer(container);

  // Of several that flew into an empty box the last to land is left, which need not be the next one out.
  const auto next = merge::MergeController::Instance().FindItemSettings(_activity->GetLastItemInBoxItems());
  // With no settings for the next item, the view that landed is kept.
  if (next && next != container->ItemSettings()) return UpdateContent(next, true);
  UpdateSortingOrderContainers();
}

// ---- Containers

void BoxItem::UpdateContent(Ref<board::ItemSettings> itemSettings, bool smoothly) {
  // Must come before the new container is made: in an empty box the new one would be the last and
  // would be removed itself.
  RemoveLastContainer();
  const Ref<ItemContainer> container = CreateItemContainer();
  const Ref<board::Item> item = orders::CreateItemPicture(itemSettings->GetSerializeData(), container->Dummy());
  if (!item) return;
  Fill(container, item);
  // Hidden without animation first, so that Show starts from nothing.
  container->Hide(false);
  container->Show(smoothly, kAppearTime, 0, {container, [container] { container->SetIsCompleted(true); }});
  UpdateSortingOrderContainers();
}

Ref<ItemContainer> BoxItem::GiveLastItemContainer() const {
  return _itemContainers.empty() ? nullptr : _itemContainers.back();
}

Ref<ItemContainer> BoxItem::CreateItemContainer() {
  const Ref<ItemContainer> container = Instantiate(_itemContainerPrefab, _containersDummy);
  container->SetId(_itemContainers.empty() ? 1 : _itemContainers.back()->GetId() + 1);
  // Inserting at the front keeps the oldest container at the back, where GiveLastItemContainer and
  // RemoveLastContainer look for it.
  _itemContainers.insert(_itemContainers.begin(), container);
  return container;
}

void BoxItem::Fill(Ref<ItemContainer> container, Ref<board::Item> item) {
  // The picture must not catch taps that are meant for the button.
  item->EnableBlockRayCast(false);
  container->AddItemData(item->ItemSettings());
  container->AddItem(item);
  container->SetSortingLayerAndOrder(_canvas->Layer(),
                                     _canvas->Order() + kArrivingOrder + kOrderStep * container->GetId());
}

void BoxItem::RemoveContainer(Ref<ItemContainer> itemContainer) {
  // Leaves the list at once, though its node lives until the hiding ends, so the next container
  // counts as the last straight away. The parameter is a copy and outlasts the erased element.
  if (std::erase(_itemContainers, itemContainer) == 0) shell::Log::Assert();
  const auto destroy = [itemContainer] {
    itemContainer->InvokeOnAttachCompleted();
    Destroy(itemContainer->Node());
  };
  itemContainer->Hide(true, {itemContainer, destroy});
}

void BoxItem::RemoveLastContainer() {
  if (!_itemContainers.empty()) RemoveContainer(_itemContainers.back());
}

void BoxItem::UpdateSortingOrderContainers() {
  for (int i = 0; i < std::ssize(_itemContainers); ++i) {
    // A view still flying or appearing keeps its higher arriving order. Among the rest the order
    // grows with the index, so the back one, next to be taken, is drawn on top.
    if (!_itemContainers[i]->GetIsCompleted()) continue;
    _itemContainers[i]->SetSortingOrder(_canvas->Order() + kRestingOrder + kOrderStep * i);
  }
}

}  // namespace game::events
