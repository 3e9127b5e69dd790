/*
 * Fills a card that sells one board item and switches it between on sale and bought. `Init` must
 * come first, because `ShowTaken` and `PlayTakeAnimation` work on the `_productItem` that it
 * creates.
 */
#include "game/store/views/item_card.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/board/settings/item_settings.h"
#include "game/shell/settings/game_resources.h"
#include "game/store/store_dialog.h"
#include "game/store/views/product_item.h"
#include "game/ui/animation/transition.h"

namespace game::store {
namespace {

// The tick and the count change places, one after the other.
constexpr float kSwapTime = 0.3f;

}  // namespace

void ItemCard::Describe(Fields<ItemCard>& fields) {
  fields.Base<StoreCard>();
  fields.Required("_dummy", &ItemCard::_dummy);
  fields.Required("_buyButtonImage", &ItemCard::_buyButtonImage);
  fields.Optional("_checker", &ItemCard::_checker);
}

void ItemCard::Init(Ref<StoreDialog> storeDialog, Ref<board::ItemSettings> itemSettings) {
  InitButton(storeDialog);
  BuildProductItem(itemSettings);
  // Set last, since `IsReady` answers with it and the card must not react while half built.
  _wasInitialized = true;
}

void ItemCard::BuildProductItem(Ref<board::ItemSettings> itemSettings) {
  _itemSettings = itemSettings;
  // Created once and then filled again, so a card can change its item without a second picture.
  if (!_productItem) _productItem = ProductItem::Create("ProductItem", _dummy);
  _productItem->Init(itemSettings);
  _productItem->SetCount(1);
}

void ItemCard::ShowTaken(bool isTaken, bool smoothly) {
  _buyButtonImage->SetSprite(shell::GameResources::GetSpriteByName(isTaken ? "purchased_button" : "energypack_button"));
  // When bought, the count goes at once and the tick grows after 0.3 s. When put back on sale, the
  // tick shrinks first and the count waits instead.
  ui::Pop(isTaken, smoothly, kSwapTime, isTaken ? kSwapTime : 0).Scale(_checkerLtd, _checker, isTaken ? kOne : kZero);
  if (isTaken) {
    _productItem->HideCount(smoothly, 0);
  } else {
    _productItem->ShowCount(smoothly, kSwapTime);
  }
}

void ItemCard::PlayTakeAnimation() {
  _productItem->PlayTakeAnimation(0);
}

}  // namespace game::store
