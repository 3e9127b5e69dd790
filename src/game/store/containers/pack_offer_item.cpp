/*
 * Builds the card of a pack and carries its purchase through to the reward dialog. Init takes
 * everything from the offer's settings: the title, the chest prefab, the products, the marker and
 * the price. Show and Hide move the root inside the card and not the card itself. BuyOffer starts
 * the purchase with a callback, and that callback opens the reward dialog with the chest and the
 * products.
 */
#include "game/store/containers/pack_offer_item.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/events/offers/offer_settings.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/text/text_extensions.h"
#include "game/store/purchases_manager.h"
#include "game/store/store_dialog.h"
#include "game/store/store_reward_dialog.h"
#include "game/store/views/offer_item.h"
#include "game/store/views/product_item.h"
#include "game/ui/animation/transition.h"

namespace game::store {
namespace {

// Maps a sku to the number in the name of its chest prefab. The medium pack gives 02, so Init
// loads Chest_02. A new pack needs a line here and a prefab to match.
std::string_view ChestSuffix(std::string_view sku) {
  if (sku == "com.quillmoorgames.fennimark_small_pack") return "01";
  if (sku == "com.quillmoorgames.fennimark_medium_pack") return "02";
  if (sku == "com.quillmoorgames.fennimark_big_pack") return "03";
  // The mega pack and an unknown sku share the return below; the unknown one is reported first and
  // then gets chest 04.
  if (sku != "com.quillmoorgames.fennimark_mega_pack") shell::Log::Assert("there is no chest for {}", sku);
  return "04";
}

}  // namespace

REGISTER_CLASS(PackOfferItem);

void PackOfferItem::Describe(Fields<PackOfferItem>& fields) {
  fields.Base<StoreCard>();
  fields.Required("_root", &PackOfferItem::_root);
  fields.Required("_headerText", &PackOfferItem::_headerText);
  fields.Required("_dummyToChest", &PackOfferItem::_dummyToChest);
  fields.Required("_dummyForCrystalOrEnergy", &PackOfferItem::_dummyForCrystalOrEnergy);
  fields.Required("_dummyForProducts", &PackOfferItem::_dummyForProducts);
  fields.Required("_markerDummy", &PackOfferItem::_markerDummy);
}

void PackOfferItem::Init(Ref<StoreDialog> storeDialog, Ref<events::PackOfferSettings> offer) {
  _packOfferSettings = offer;
  // The resting position is read before anything slides, because Show returns the root to it.
  _initRootLocalPosition = _root->LocalPosition();
  shell::SetLocalizedText(_headerText, offer->NameTextId());
  InitButton(storeDialog);
  // The chest is kept, since OpenStoreRewardDialog later passes this same object on.
  _chest = Assets::Instantiate<OfferItem>(
      fmt::format("Dialogs/Store/Containers/Packs/Chest_{}", ChestSuffix(offer->Sku())), _dummyToChest);
  CreateProducts();
  CreateMarker();
  ShowPrice(offer);
}

void PackOfferItem::CreateProducts() {
  using enum events::TypeProduct;
  // Each product goes to a parent chosen by its type: custom items have their own, while energy
  // and crystals share one. A product of another type gets no view here, though it is still in the
  // list passed to the reward dialog.
  for (const events::ProductData& line : _packOfferSettings->Products()) {
    if (line.TypeProduct == Custom) ProductItem::Create("ProductPackItem", _dummyForProducts, line);
    if (line.TypeProduct == Energy) ProductItem::Create("Energy", _dummyForCrystalOrEnergy, line);
    if (line.TypeProduct == Crystal) ProductItem::Create("Crystals", _dummyForCrystalOrEnergy, line);
  }
}

void PackOfferItem::CreateMarker() {
  // A card carries at most one marker, and best price wins if the offer has both flags. With
  // neither flag the marker's place stays empty.
  if (_packOfferSettings->IsBestPrice()) {
    Assets::Instantiate("Dialogs/Store/Markers/BestPrice", _markerDummy);
  } else if (_packOfferSettings->IsPlayersChoice()) {
    Assets::Instantiate("Dialogs/Store/Markers/PlayersChoice", _markerDummy);
  }
}

void PackOfferItem::Show(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(true, smoothly, time, delay).MoveLocal(_moveLtd, _root, _initRootLocalPosition, std::move(onComplete));
}

void PackOfferItem::Hide(Vec2 direction, bool smoothly, float time, float delay, Action onComplete) {
  // The distance is worked out for the root, the part that moves. Show and Hide drive the same
  // tween handle, so both slides belong to one animation slot.
  const Vec2 away = App().MainScene()->GetLocalPositionOffScreenByDirection(*_root, direction);
  ui::Pop(false, smoothly, time, delay).MoveLocal(_moveLtd, _root, away, std::move(onComplete));
}

void PackOfferItem::BuyOffer() {
  // Nothing is shown at this point, because the dialog waits for the purchase manager to call
  // back.
  App().PurchasesManager().BuyProduct(_packOfferSettings->Sku(), {this, &PackOfferItem::OpenStoreRewardDialog});
}

void PackOfferItem::OpenStoreRewardDialog() {
  StoreRewardDialog::TakeOver(_chest, _chest, _packOfferSettings->Products());
}

}  // namespace game::store
