/*
 * Sets the width a strip slot asks of the layout, at once or through a tween. The public width
 * calls differ in target and easing, and they all end in SetWidth, which cancels the running tween
 * first, so that two changes never write to the layout element together.
 */
#include "game/orders/strip/sorting_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace game::orders {

REGISTER_CLASS(SortingItem);

void SortingItem::Describe(Fields<SortingItem>& fields) {
  fields.Required("_dummy", &SortingItem::_dummy);
  fields.Required("_layoutElement", &SortingItem::_layoutElement);
}

void SortingItem::AddItem(NodeRef item) {
  _item = item;
  item->SetParent(_dummy);
}

float SortingItem::GetItemWidth() const {
  // An empty slot measures 0, so ShowWidth on it still runs, to width 0, and calls back, while
  // UpdateWidth returns early.
  return _item ? static_cast<float>(ToInt(_item->Size().x)) : 0;
}

void SortingItem::UpdateWidth(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  if (!_item) return;
  // The button is laid out first, so that the width read next fits its present content.
  Layout::RebuildNow(*_item);
  UpdateWidth(smoothly, GetItemWidth(), time, delay, onComplete, onUpdate);
}

void SortingItem::UpdateWidth(bool smoothly, float width, float time, float delay, Action onComplete, Action onUpdate) {
  if (_item) SetWidth(smoothly, width, time, delay, Ease::Linear, onComplete, onUpdate);
}

void SortingItem::ShowWidth(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  SetWidth(smoothly, GetItemWidth(), time, delay, Ease::OutCubic, onComplete, onUpdate);
}

void SortingItem::HideWidth(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  SetWidth(smoothly, 0, time, delay, Ease::InCubic, onComplete, onUpdate);
}

void SortingItem::SetWidth(bool smoothly, float width, float time, float delay, Ease ease, Action onComplete,
                           Action onUpdate) {
  _widthLtd.Cancel();
  if (!smoothly) {
    _layoutElement->SetPreferredWidth(width);
    onUpdate();
    onComplete();
    return;
  }
  const Callback<float> apply{this, [this](float value) { _layoutElement->SetPreferredWidth(value); }};
  // Starts from the present width, not from an end point: a hide that interrupts a show at 50 of
  // 120 runs from 50 to 0.
  _widthLtd = Tween::Value(this, _layoutElement->PreferredWidth(), width, time, apply)
                  .Delay(delay)
                  .Ease(ease)
                  .OnUpdate(onUpdate)
                  .OnComplete(onComplete);
}

}  // namespace game::orders
