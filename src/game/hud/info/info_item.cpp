/*
 * Assembles one cell from a picture, a number, an arrow, a question mark, an about button and a
 * sale marker. `UpdateItem` replaces the picture and then decides anew whether the marker belongs
 * there. The picture and the marker may both be absent, so the sorting methods pass a new layer or
 * order only to those that exist. The marker is built when first needed and destroyed once hidden.
 */
#include "game/hud/info/info_item.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/hud/info/sale_marker.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/user.h"
#include "game/store/sale_data.h"
#include "game/store/views/take_animation.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

constexpr int kAboutButtonOrder = 10;
constexpr int kSaleMarkerOrder = 20;
constexpr float kMarkerTime = 0.2f;
constexpr float kNextDialogDelay = 0.2f;

}  // namespace

REGISTER_CLASS(InfoItem);

void InfoItem::Describe(Fields<InfoItem>& fields) {
  fields.Required("_itemDummy", &InfoItem::_itemDummy);
  fields.Required("_substarateImage", &InfoItem::_substarateImage);
  fields.Required("_numberLabel", &InfoItem::_numberLabel);
  fields.Required("_arrow", &InfoItem::_arrow);
  fields.Required("_question", &InfoItem::_question);
  fields.Required("_aboutButton", &InfoItem::_aboutButton);
}

void InfoItem::Init() {
  ListenTo(_aboutButton);
  // Hidden until `EnableAboutButton` asks for it.
  _aboutButton->HideScale(false);
}

bool InfoItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _aboutButton)) OpenInfoDialog();
  return true;
}

void InfoItem::OpenInfoDialog() {
  // The cell may itself sit in an open info dialog. That one is hidden first, and the next opens
  // after a short delay, so the two follow each other instead of piling up.
  if (const Ref<ui::Dialog> open = Dialogs().SearchDialogByType(ui::TypeDialog::ItemInfo)) open->Hide(true);
  Dialogs().Open<ItemInfoDialog>(ui::TypeDialog::ItemInfo, kNextDialogDelay, _itemSettings, nullptr);
}

void InfoItem::UpdateItem(Ref<board::ItemSettings> settings) {
  _itemSettings = settings;
  // The old picture would otherwise stay under the same dummy as the new one. `settings` must not
  // be null, as it is dereferenced just below.
  if (_item) Destroy(_item->Node());
  _item = orders::CreateItemPicture(settings->GetSerializeData(), _itemDummy);
  if (_item) _item->SetEnableOverrideSorting(false);
  // Not smooth: the marker has to match the new item at once.
  UpdateSaleMarker(false);
}

void InfoItem::UpdateSpriteSubstrate(Ref<Sprite> sprite) {
  _substarateImage->SetSprite(sprite);
}

void InfoItem::UpdateNumber(int number) {
  _numberLabel->SetText(std::to_string(number));
}

void InfoItem::EnableNumber(bool enable) {
  _numberLabel->Node().SetActive(enable);
}

void InfoItem::EnableArrow(bool enable) {
  _arrow->SetActive(enable);
}

void InfoItem::EnableQuestion(bool enable) {
  _question->SetActive(enable);
}

void InfoItem::EnableAboutButton() {
  _aboutButton->ShowScale(true);
}

void InfoItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void InfoItem::SetSortingLayer(std::string_view layer) {
  if (_item) _item->SetSortingLayer(layer);
  _aboutButton->SetSortingLayer(layer);
  if (_saleMarker) _saleMarker->SetSortingLayer(layer);
}

void InfoItem::SetSortingOrder(int order) {
  // An order of 100 puts the picture at 100, the button at 110 and the marker at 120.
  if (_item) _item->SetSortingOrder(order);
  _aboutButton->SetSortingOrder(order + kAboutButtonOrder);
  if (_saleMarker) _saleMarker->SetSortingOrder(order + kSaleMarkerOrder);
}

bool InfoItem::IsOnSale() const {
  const store::SaleData& sale = Player().SaleData();
  // The picture is tested first, so a question mark, which has no settings, never reaches the sale
  // data. `ShowSaleMarker` counts on this test too, since it reads the sorting from `_item`
  // unchecked.
  return _item && sale.CheckContainsItemSettings(_itemSettings) && !sale.IsBoughtItemSettings(_itemSettings);
}

void InfoItem::UpdateSaleMarker(bool smoothly) {
  if (IsOnSale()) {
    ShowSaleMarker(smoothly);
  } else {
    HideSaleMarker(smoothly);
  }
}

void InfoItem::ShowSaleMarker(bool smoothly, Action onComplete) {
  if (!_saleMarker) {
    _saleMarker = Assets::Instantiate<SaleMarker>("Dialogs/ItemInfo/SaleMarker", Node());
    _saleMarker->Init(this);
    _saleMarker->SetSortingLayerAndOrder(_item->GetSortingLayer(), _item->GetSortingOrder() + kAboutButtonOrder);
    _saleMarker->Node().SetLocalPosition(kZero);
    // A new marker starts hidden, so that the `Show` below has something to animate and `IsShown`
    // does not end the method early.
    _saleMarker->Hide(false);
  }
  // A caller waiting for the end is still told, though nothing is played.
  if (_saleMarker->IsShown()) return onComplete();
  _saleMarker->Show(smoothly, kMarkerTime, 0, onComplete);
}

void InfoItem::HideSaleMarker(bool smoothly, Action onComplete) {
  // The field is emptied before the animation starts. If the item goes back on sale meanwhile,
  // `ShowSaleMarker` builds a new marker instead of reusing one about to be destroyed.
  const Ref<SaleMarker> marker = std::exchange(_saleMarker, nullptr);
  if (!marker) return onComplete();
  marker->Hide(smoothly, kMarkerTime, 0, Unowned([marker, onComplete] {
                 Destroy(marker->Node());
                 onComplete();
               }));
}

void InfoItem::PlayTakeAnimation(float delay, Action onComplete) {
  // Works from the dummy that holds the picture, so `_item` is not touched here.
  store::PlayTakenCopy(_itemDummy, _itemDummy->Parent(), store::kSlowTake, delay, std::move(onComplete));
}

}  // namespace game::hud
