/*
 * Sets up one card of a multi-offer page and works out the price to compare its own with. Init
 * runs the steps that need no settings first and stops there if there are none. The comparison
 * appears later, when the settings report their price, and a purchase goes back to the page with
 * the card itself as argument.
 */
#include "game/store/pages/sub_offer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/events/offers/offer_settings.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/text/text_manager.h"
#include "game/store/pages/multi_offer_page.h"

namespace game::store {
namespace {

constexpr int kProfitTextId = 856;
constexpr int kRegularPriceTextId = 857;
constexpr int kHundred = 100;

}  // namespace

void SubOffer::Describe(Fields<SubOffer>& fields) {
  fields.Base<StoreCard>();
  fields.Required("_profit", &SubOffer::_profit);
  fields.Required("_profitText", &SubOffer::_profitText);
  fields.Required("_regularPriceObject", &SubOffer::_regularPriceObject);
  fields.Required("_regularPriceText", &SubOffer::_regularPriceText);
}

std::optional<std::string> SubOffer::RegularPrice(std::string_view priceLabel, int profit) {
  const shell::CommonFunctions::Price price = shell::CommonFunctions::ParsePrice(priceLabel);
  if (price.amount <= 0) return std::nullopt;
  // The cast keeps the division from dropping the fraction: a profit of 333 on a price of 0.99
  // gives 3.33 * 0.99 = 3.2967, which is rounded to hundredths and printed as 3.3, without a
  // trailing zero.
  const float regular = static_cast<float>(profit) / kHundred * price.amount;
  return fmt::format("{}{}", std::nearbyint(static_cast<double>(regular) * kHundred) / kHundred, price.currency);
}

std::string SubOffer::CountText(int count) {
  return fmt::format("x{}", count);
}

void SubOffer::Init(Ref<MultiOfferPage> page, Ref<events::EventOfferSettings> settings) {
  _page = page;
  _eventOfferSettings = settings;
  _profitText->SetText(fmt::format("{} {}%", shell::GetText(kProfitTextId), _profit));
  InitButton(page->Store());
  // This also runs for a card without settings, so an override must not read them.
  InitSorting();
  // Hidden until a price is known, and for good when the profit is 100 or less, as the regular
  // price would then be no higher than the real one.
  _regularPriceObject->SetActive(false);
  if (!settings) return;
  InitCounts();
  ShowPrice(settings);
  if (_profit > kHundred) settings->WhenPriced({this, &SubOffer::UpdateRegularPrice});
}

void SubOffer::UpdateRegularPrice() {
  const std::optional<std::string> price = RegularPrice(_eventOfferSettings->PriceLabel(), _profit);
  // The regular price stays hidden in this case.
  if (!price) return shell::Log::Assert("there is no amount in the price {}", _eventOfferSettings->PriceLabel());
  _regularPriceObject->SetActive(true);
  _regularPriceText->SetText(shell::GetText(kRegularPriceTextId) + *price);
}

Ref<SceneObject> SubOffer::ButtonPlace() const {
  return _buyButton->Node().Parent();
}

void SubOffer::BuyOffer() {
  if (_eventOfferSettings) _page->BuyOffer(this);
}

}  // namespace game::store
