/*
 * Keeps one item's view under the dummy object and fades the container in and out around it. The
 * view and its settings are stored by separate calls, AddItem and AddItemData, while GiveItem
 * clears both. Show and Hide differ only in what they pass to Fade.
 */
#include "game/orders/box/item_container.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/ui/animation/transition.h"

namespace game::orders {

namespace {

constexpr float kHideTime = 0.4f;
constexpr float kHiddenScale = 0.5f;

}  // namespace

REGISTER_CLASS(ItemContainer);

void ItemContainer::Describe(Fields<ItemContainer>& fields) {
  fields.Required("_dummy", &ItemContainer::_dummy);
  fields.Required("_canvasGroup", &ItemContainer::_canvasGroup);
}

void ItemContainer::AddItem(Ref<board::Item> item) {
  _item = item;
  item->SetParent(_dummy);
  item->SetMode(board::TypeMode::NotInteractive);
}

// Hands the view over and forgets it in one step, so a second call returns none. The view keeps
// the parent and mode that AddItem gave it.
Ref<board::Item> ItemContainer::GiveItem() {
  _itemSettings = nullptr;
  return std::exchange(_item, nullptr);
}

// Reaches only a view already held: a layer set on an empty container is not remembered for the
// next item.
void ItemContainer::SetSortingLayer(std::string_view layer) {
  if (_item) _item->SetSortingLayer(layer);
}

void ItemContainer::SetSortingOrder(int order) {
  if (_item) _item->SetSortingOrder(order);
}

void ItemContainer::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void ItemContainer::Show(bool smoothly, float time, float delay, Action onComplete) {
  Fade(smoothly, 1, 1, time, delay, Ease::OutBack, onComplete);
}

void ItemContainer::Hide(bool smoothly, Action onComplete) {
  Fade(smoothly, 0, kHiddenScale, kHideTime, 0, Ease::InBack, onComplete);
}

void ItemContainer::Fade(bool smoothly, float alpha, float scale, float time, float delay, Ease ease,
                         Action onComplete) {
  const ui::Transition transition{smoothly, time, delay, ease};
  transition.Alpha(_alphaLtd, _canvasGroup, alpha);
  // Only the scale tween carries onComplete, so one fade does not report its end twice.
  transition.Scale(_scaleLtd, this, {scale, scale}, onComplete);
}

}  // namespace game::orders
