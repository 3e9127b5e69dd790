/*
 * Sells the item of one cell for crystals. Init ties the marker to its cell and reads the price,
 * which must happen before a tap can buy. A tap on the button takes the crystals, reports the
 * purchase to the sale data and starts the cell's take animation; if the player has too few, it
 * leads to the crystals in the store instead. Show and Hide scale the marker through one shared
 * tween.
 */
#include "game/hud/info/sale_marker.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/board/settings/item_settings.h"
#include "game/hud/info/info_item.h"
#include "game/profile/user.h"
#include "game/store/sale_data.h"
#include "game/store/store_dialog.h"
#include "game/ui/animation/transition.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

using ui::TypeDialog;

constexpr float kStoreDelay = 0.4f;

// The item info dialog makes way. If it was opened from the store, that is still there.
void LeadToCrystals() {
  const Ref<ui::Dialog> itemInfo = Dialogs().SearchDialogByType(TypeDialog::ItemInfo);
  if (itemInfo) itemInfo->Hide(true);
  if (const auto open = Dialogs().SearchDialogByType(TypeDialog::Store).As<store::StoreDialog>()) {
    return open->FocusToCrystalsContainer();
  }
  // The delay of 0.4 applies only when an item info dialog was found and hidden; otherwise the
  // store opens with no delay.
  const auto store = Dialogs().Open<store::StoreDialog>(TypeDialog::Store, itemInfo ? kStoreDelay : 0);
  if (store) store->FocusToCrystalsContainer();
}

}  // namespace

REGISTER_CLASS_AS(SaleMarker, "ItemInfo.SaleMarker");

void SaleMarker::Describe(Fields<SaleMarker>& fields) {
  fields.Required("_canvas", &SaleMarker::_canvas);
  fields.Required("_buyButton", &SaleMarker::_buyButton);
  fields.Required("_buyButtonText", &SaleMarker::_buyButtonText);
}

void SaleMarker::Init(Ref<InfoItem> infoItem) {
  // Set first, since InitCost reads the item through it.
  _infoItem = infoItem;
  ListenTo(_buyButton);
  InitCost();
  _canvas->SetOverrideSorting(false);
}

void SaleMarker::InitCost() {
  // The price is kept, so the number on the button is the one that BuyOffer checks and takes.
  _costBuy = store::SaleData::GetCost(_infoItem->ItemSettings());
  _buyButtonText->SetText(std::to_string(_costBuy));
}

bool SaleMarker::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _buyButton)) BuyOffer();
  return true;
}

void SaleMarker::BuyOffer() {
  // The marker can still be tapped while it shrinks away after a purchase.
  if (!_infoItem->IsOnSale()) return;
  if (!Player().IsHaveCountCrystals(_costBuy)) return LeadToCrystals();
  Player().DecrementCountCrystals(_costBuy, "sale", true);
  Player().SaleData().BuyItem(_infoItem->ItemSettings());
  _infoItem->PlayTakeAnimation(0);
}

void SaleMarker::Show(bool smoothly, float time, float delay, Action onComplete) {
  // Changes at once, before the delay and the animation, so IsShown tells which state the marker
  // is heading for.
  _isShown = true;
  ui::Pop(true, smoothly, time, delay).Scale(_scaleLtd, this, kOne, onComplete);
}

void SaleMarker::Hide(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = false;
  ui::Pop(false, smoothly, time, delay).Scale(_scaleLtd, this, kZero, onComplete);
}

void SaleMarker::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
}

void SaleMarker::SetSortingLayer(std::string_view layer) {
  _canvas->SetLayer(layer);
}

void SaleMarker::SetSortingOrder(int order) {
  _canvas->SetOrder(order);
}

}  // namespace game::hud
