/*
 * Runs the box's button on the strip and the stack of item views in it. Each view has a container,
 * and the last container is the top one, whose item a tap sends out through the box controller.
 * CreateItem fades in a new view for a queued item, while AttachItem takes an existing one and can
 * fly it in. Both replace the top view, except that an ordinary item arriving over a generator or
 * factory slips in below it and shrinks away.
 */
#include "game/orders/box/box_item.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/item.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/item_container.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/effects/mask_stencil.h"
#include "game/ui/widgets/counter.h"

namespace game::orders {

namespace {

constexpr float kAppearTime = 0.3f;
constexpr float kGrowDelay = 0.1f;
constexpr float kSettleTime = 0.2f;
constexpr float kStopFocusTime = 0.5f;
constexpr float kFlyAngle = 90;

}  // namespace

bool IsSpawnerOrFactory(Ref<board::ItemSettings> settings) {
  // Null counts as neither kind, so a container without settings sorts below the generators.
  return settings &&
         (settings->GetTypeItem() == board::TypeItem::Spawner || settings->GetTypeItem() == board::TypeItem::Factory);
}

REGISTER_CLASS(BoxItem);

void BoxItem::Describe(Fields<BoxItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_button", &BoxItem::_button);
  fields.Required("_containersDummy", &BoxItem::_containersDummy);
  fields.Required("_counter", &BoxItem::_counter);
  fields.Required("_itemContainerPrefab", &BoxItem::_itemContainerPrefab);
}

void BoxItem::Init() {
  EventItem::Init();
  ListenTo(_button);
}

void BoxItem::UpdateCountLabel(int count) {
  _counter->SetCount(count, false);
}

void BoxItem::CreateItem(Ref<board::ItemSettings> settings, bool smoothly) {
  RemoveLastContainer();
  const Ref<ItemContainer> container = CreateItemContainer();
  const Ref<board::Item> item = CreateItemPicture(settings->GetSerializeData(), container->Dummy());
  if (!item) return;
  Fill(container, item);
  // Hiding at once gives the fade a hidden start.
  container->Hide(false);
  container->Show(smoothly, kAppearTime, 0, {container, [container, settings] {
                                               container->SetIsCompleted(true);
                                               App().TutorialController().OnCreatedItemInBox(settings->GetItemName());
                                             }});
}

void BoxItem::AttachItem(Ref<board::Item> item, bool smoothly, float time, Action onComplete) {
  SetIgnoreTime(time);
  // Decided while the old top is still in the list. A cup replaces a spoon, and a generator
  // replaces either, but a cup that meets a generator goes beneath it.
  const bool putLast = IsSpawnerOrFactory(item->ItemSettings()) || !CheckLastContainerContainSpawnerOrFactory();
  if (putLast) RemoveLastContainer();

  const Ref<ItemContainer> container = CreateItemContainer();
  // Kept on the container so that RemoveLastContainer can still report the arrival if this view is
  // replaced in mid-flight.
  container->OnAttachCompleted = onComplete;
  Fill(container, item);

  // A view that ends up beneath the top shrinks to nothing; its settings still wait in the
  // controller's queue.
  const float restingScale = putLast ? 1 : 0;
  const auto finish = [container] {
    container->SetIsCompleted(true);
    container->InvokeOnAttachCompleted();
  };
  if (!smoothly) {
    item->SetLocalPosition({});
    item->SetScale(restingScale);
    finish();
    return;
  }
  const auto arrive = [=] {
    item->SetTag(std::string(kDefaultTag));
    item->SetScale(restingScale, kSettleTime, 0);
    finish();
  };
  // The tag holds for the flight alone; arrive puts the default one back.
  item->SetTag(ui::MaskStencil::IgnoreTag);
  // The item grows to full size on the way even when it is to rest at 0; arrive then shrinks it.
  item->SetScale(1, time, kGrowDelay, {}, Ease::OutBack);
  item->MoveCurveToLocalPosition({}, time, 0, {container, arrive}, kFlyAngle, kFlyCurveLength, Ease::OutQuart);
}

Ref<ItemContainer> BoxItem::GiveLastItemContainer(Ref<board::ItemSettings> settings) const {
  // The container stays in the list after this; the next CreateItem takes it away.
  return CheckContainsItemSettingsInLastContainer(settings) ? _itemContainers.back() : nullptr;
}

bool BoxItem::CheckContainsItemSettingsInLastContainer(Ref<board::ItemSettings> settings) const {
  return !_itemContainers.empty() && _itemContainers.back()->CheckContainsItemSetting(settings);
}

bool BoxItem::CheckLastContainerContainSpawnerOrFactory() const {
  return !_itemContainers.empty() && IsSpawnerOrFactory(_itemContainers.back()->ItemSettings());
}

// Being empty, the new container comes to lie below those of generators and factories.
Ref<ItemContainer> BoxItem::CreateItemContainer() {
  const Ref<ItemContainer> container = Instantiate(_itemContainerPrefab, _containersDummy);
  container->SetId(_itemContainers.empty() ? 1 : _itemContainers.back()->GetId() + 1);
  _itemContainers.push_back(container);
  // With a cup and a generator in the stack, the new container lands between them. At most one
  // container holds a generator or factory, because placing one removes the top first.
  std::ranges::stable_sort(_itemContainers, {},
                           [](Ref<ItemContainer> each) { return IsSpawnerOrFactory(each->ItemSettings()); });
  return container;
}

void BoxItem::Fill(Ref<ItemContainer> container, Ref<board::Item> item) {
  // The view must not catch taps meant for the button; AddItemInGameField turns blocking on again.
  item->EnableBlockRayCast(false);
  container->AddItem(item);
  container->AddItemData(item->ItemSettings());
  // Ids lie two orders apart: ids 1 and 2 are drawn at 2 and 4 above the button's own order.
  container->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 2 * container->GetId());
}

void BoxItem::RemoveLastContainer() {
  if (_itemContainers.empty()) return;
  const Ref<ItemContainer> container = _itemContainers.back();
  // It leaves the list at once, so the next container can take the top while this one is still
  // fading out.
  _itemContainers.pop_back();
  // The arrival is reported before the node goes; an item whose flight is cut short here would
  // otherwise stay in the controller's flying list.
  container->Hide(true, {container, [container] {
                           container->InvokeOnAttachCompleted();
                           Destroy(container->Node());
                         }});
}

void BoxItem::StopFocusAnimation() {
  // The controller calls this whenever few items wait, so without a pulse the scale is left alone.
  if (!IsPulsing()) return;
  StopPulse();
  SetScale(1, kStopFocusTime);
}

bool BoxItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // A click that the base class turns down goes no further.
  if (!EventItem::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) Strip().BoxController()->AddItemInGameField();
  return true;
}

void BoxItem::SetSortingLayer(std::string_view layer) {
  EventItem::SetSortingLayer(layer);
  for (const Ref<ItemContainer>& container : _itemContainers) container->SetSortingLayer(layer);
  _counter->SetSortingLayer(layer);
}

void BoxItem::SetSortingOrder(int order) {
  EventItem::SetSortingOrder(order);
  for (const Ref<ItemContainer>& container : _itemContainers) container->SetSortingOrder(order);
  _counter->SetSortingOrder(order + kCounterOrder);
}

// Only the root is squeezed, so that an item can fly in while the button is still opening.
void BoxItem::Show(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  // The slot widens alongside the root, but completion is reported by the unfolding.
  SortingItem()->ShowWidth(smoothly, time, delay);
  Unfold(Target::Root, smoothly, time, delay, onComplete, onUpdate);
}

void BoxItem::Hide(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  SortingItem()->HideWidth(smoothly, time);
  Fold(Target::Root, smoothly, time, delay, onComplete, onUpdate);
}

}  // namespace game::orders
