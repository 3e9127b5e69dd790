/*
 * Builds the view of one product from a named template, fills in its picture and count, and
 * animates them. Both ways of giving it a picture hang that picture under `_dummy`, so the take
 * animation can copy this one node without knowing where its content came from. A derived class
 * changes the item's scale and the pace of the take animation through virtual methods.
 */
#include "game/store/views/product_item.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/board/items/item.h"
#include "game/board/settings/item_settings.h"
#include "game/events/offers/offer_settings.h"
#include "game/orders/views/view_helpers.h"
#include "game/ui/animation/transition.h"

namespace game::store {
namespace {

constexpr float kCountTime = 0.3f;
constexpr float kScaleTime = 0.4f;

}  // namespace

REGISTER_CLASS(ProductItem);
REGISTER_CLASS(EventProductItem);

void ProductItem::Describe(Fields<ProductItem>& fields) {
  fields.Required("_dummy", &ProductItem::_dummy);
  fields.Required("_countText", &ProductItem::_countText);
}

Ref<ProductItem> ProductItem::Create(std::string_view name, Ref<SceneObject> parent) {
  return Assets::Instantiate<ProductItem>(fmt::format("Dialogs/Store/ProductItems/{}", name), parent);
}

Ref<ProductItem> ProductItem::Create(std::string_view name, Ref<SceneObject> parent, const events::ProductData& line) {
  const Ref<ProductItem> view = Create(name, parent);
  // For any other type the line's item is not read, and the view keeps the picture that came with
  // its template.
  if (line.TypeProduct == events::TypeProduct::Custom) view->Init(line.ItemSettings);
  view->SetCount(line.Count);
  return view;
}

void ProductItem::Init(Ref<SceneObject> obj) {
  _objectGame = obj;
  obj->SetParent(_dummy, false);
  obj->SetLocalPosition(kZero);
}

void ProductItem::Init(Ref<board::ItemSettings> itemSettings) {
  // The old item goes before its handle is overwritten, so repeated calls do not pile up items. An
  // object given to the other Init stays.
  if (_item) Destroy(_item->Node());
  _item = orders::CreateItemPicture(itemSettings->GetSerializeData(), _dummy);
  // If no picture could be made, the view is left without an item; the previous one is already
  // gone by now.
  if (!_item) return;
  _item->SetLocalPosition(kZero);
  _item->SetScale(ItemScale());
  _item->SetEnableOverrideSorting(false);
}

void ProductItem::SetCount(int count) {
  _countText->SetText(fmt::format("X{}", count));
}

void ProductItem::ShowCount(bool smoothly, float delay) {
  // The count has a tween of its own, apart from that of the whole view, so both can run at once.
  ui::Pop(true, smoothly, kCountTime, delay).Scale(_countLtd, _countText, kOne);
}

void ProductItem::HideCount(bool smoothly, float delay) {
  ui::Pop(false, smoothly, kCountTime, delay).Scale(_countLtd, _countText, kZero);
}

void ProductItem::ShowScale(float delay, Action onComplete) {
  ui::Pop(true, true, kScaleTime, delay).Scale(_scaleLtd, this, kOne, std::move(onComplete));
}

void ProductItem::HideScale(float delay, Action onComplete) {
  ui::Pop(false, true, kScaleTime, delay).Scale(_scaleLtd, this, kZero, std::move(onComplete));
}

void ProductItem::PlayTakeAnimation(float delay, Action onComplete) {
  // The copy becomes a sibling of the dummy, so later changes to the dummy's content do not reach
  // it.
  PlayTakenCopy(_dummy, _dummy->Parent(), TakeAnimationTimes(), delay, std::move(onComplete));
}

}  // namespace game::store
