/*
 * Runs the store's section for the sale: its cards, the time left and the button that buys a new
 * sale. The sale data in the player's profile is the source, and its events drive the cards:
 * OnBoughtItem updates their state, and OnGenerate brings in the new items. The button only pays
 * and asks for a new sale; the cards are not touched there.
 */
#include "game/store/containers/sales_container.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/board/settings/item_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/store/containers/sale_offer_item.h"
#include "game/store/sale_data.h"
#include "game/store/store_dialog.h"

namespace game::store {
namespace {

constexpr float kReplaceInterval = 0.1f;

}  // namespace

REGISTER_CLASS(SalesContainer);

void SalesContainer::Describe(Fields<SalesContainer>& fields) {
  fields.Base<OffersContainer>();
  fields.Required("_timeText", &SalesContainer::_timeText);
  fields.Required("_buyUpdateButton", &SalesContainer::_buyUpdateButton);
  fields.Required("_buyUpdateButtonText", &SalesContainer::_buyUpdateButtonText);
}

void SalesContainer::Init(Ref<store::StoreDialog> storeDialog) {
  OffersContainer::Init(storeDialog);
  SaleData& sale = Player().SaleData();
  ListenTo(_buyUpdateButton);
  _buyUpdateButtonText->SetText(std::to_string(sale.GetCostForceUpdate()));
  sale.OnBoughtItem.Add({this, &SalesContainer::OnBoughtItem});
  sale.OnGenerate.Add({this, &SalesContainer::UpdateItems});
  CreateItems();
}

void SalesContainer::Tick() {
  OffersContainer::Tick();
  _timeText->SetText(shell::CommonFunctions::TimeString(Player().SaleData().GetRemainingTimeToRegenerate()));
}

void SalesContainer::CreateItems() {
  for (const Ref<board::ItemSettings>& item : Player().SaleData().GetItemsSettings()) {
    // Empty entries are passed over, so the number of cards can be lower than the number of
    // entries. Five entries with one empty give four cards.
    if (item) CreateItem(item);
  }
}

void SalesContainer::CreateItem(Ref<board::ItemSettings> itemSettings) {
  _saleItems.push_back(Assets::Instantiate<SaleOfferItem>("Dialogs/Store/Containers/Sales/SaleOfferItem", Dummy()));
  _saleItems.back()->Init(StoreDialog(), itemSettings);
}

void SalesContainer::OnBoughtItem() {
  // The event names no item, so every card checks for itself whether its own was bought.
  for (const Ref<SaleOfferItem>& card : _saleItems) card->UpdateState(true);
}

void SalesContainer::UpdateItems() {
  const SaleData::ItemList& items = Player().SaleData().GetItemsSettings();
  // With an empty list the old cards stay as they are.
  if (items.empty()) return;
  if (items.size() == _saleItems.size()) {
    // Cards are reused in order, each starting 0.1 later than the one before: the first at 0, the
    // fourth at 0.3.
    for (size_t i = 0; i < items.size(); ++i) _saleItems[i]->ReInit(items[i], kReplaceInterval * static_cast<float>(i));
    return;
  }
  shell::Log::Assert("[SalesContainer] {} cards for {} items", _saleItems.size(), items.size());
  // The member list is emptied before the old cards are destroyed, so CreateItems starts from
  // nothing and does not append to dead entries.
  for (const Ref<SaleOfferItem>& card : std::exchange(_saleItems, {})) DestroyImmediate(card->Node());
  CreateItems();
}

bool SalesContainer::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!OffersContainer::GameObjectClickHandler(selectedObj) || !StoreDialog()->IsSelling()) return false;
  // While any card is still changing its item, the button does nothing. This keeps a second
  // replacement from being paid for and started in the middle of the first. Without cards the
  // condition holds.
  const bool isSettled = std::ranges::all_of(_saleItems, [](const auto& card) { return card->WasInitialized(); });
  if (isSettled && IsPressed(selectedObj, _buyUpdateButton)) {
    SaleData& sale = Player().SaleData();
    // A new sale is generated only after the payment has gone through.
    if (StoreDialog()->TrySpendCrystals(sale.GetCostForceUpdate(), "sale")) sale.ForceGenerate();
  }
  return false;
}

}  // namespace game::store
