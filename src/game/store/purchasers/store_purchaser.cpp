/*
 * Connects a platform billing service to the purchases manager. Start registers the catalogue and
 * keeps the products that come back; SetPurchaseManager passes their prices on. Answers to
 * purchases are queued by the service's callback and leave the queue in OnUpdate, which reports
 * revenue for completed ones and then tells the manager.
 */
#include "game/store/purchasers/store_purchaser.h"

#include <cmath>
#include <utility>

#include "engine/core/strings.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/analytics/app_metrica_analytics.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/analytics/firebase_analytics.h"
#include "game/profile/analytics/tenjin_analytics.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"

namespace game::store {
namespace {

constexpr double kMillionthsInUnit = 1e6;

}  // namespace

platform::Billing& StorePurchaser::Service() const {
  return _type == TypePurchaser::Rustore ? platform::Get().regionalBilling : platform::Get().billing;
}

void StorePurchaser::Start(Action onStarted) {
  if (_state == State::Started) return onStarted();
  _onStarted.Add(std::move(onStarted));
  // Only the first call gets past this line. A call made while the service is still starting just
  // adds its callback to the list.
  if (std::exchange(_state, State::Starting) == State::Starting) return;

  std::vector<platform::ProductListing> listings;
  for (const auto& offer : App().OffersController().GetOffers())
    listings.push_back({offer->Sku(), offer->PriceInDollars()});
  Service().Initialize(std::move(listings), {this, [this](const std::vector<platform::Product>& products) {
                                               _products = products;
                                               // Set before the callbacks run, so that one of them
                                               // calling Start again is answered at once.
                                               _state = State::Started;
                                               _onStarted.RaiseAndClear();
                                             }});
}

std::string StorePurchaser::CurrencyCode() const {
  // The first product's currency stands for the whole list; without products the result is empty
  // and matches no currency.
  return _products.empty() ? std::string() : AsciiLower(_products.front().currency);
}

void StorePurchaser::SetPurchaseManager(Ref<PurchasesManager> manager) {
  IPurchaser::SetPurchaseManager(manager);
  // The list is empty until the service has answered. After that, a new manager gets the prices
  // from here without another request.
  for (const platform::Product& product : _products) manager->OnInitProduct(product.sku, product.priceText);
}

void StorePurchaser::BuyProduct(const std::string& sku) {
  // The answer is only stored, so it can arrive while no manager is ready for it and wait for the
  // next OnUpdate.
  Service().Buy(sku, {this, [this](const platform::Purchase& purchase) { _answers.push_back(purchase); }});
}

void StorePurchaser::OnUpdate() {
  if (_answers.empty()) return;
  // The queue is emptied before the loop, as a report can run the buyer's callback and lead to
  // another purchase; an answer added meanwhile goes to the new queue and does not disturb this
  // iteration.
  for (const platform::Purchase& purchase : std::exchange(_answers, {})) {
    const platform::Product& product = purchase.product;
    if (purchase.result != platform::Purchase::Result::Completed) {
      _manager->OnPurchaseFailed(product.sku);
      continue;
    }
    ReportRevenue(purchase);
    _manager->OnPurchaseComplete(product.sku, static_cast<float>(product.price), product.currency,
                                 purchase.transactionId, true);
  }
}

void StorePurchaser::ReportRevenue(const platform::Purchase& purchase) const {
  const platform::Product& product = purchase.product;
  Analytics().RealPayment(static_cast<float>(product.price), product.sku, product.currency, purchase.transactionId);
  App().FirebaseAnalytics().PurchaseRevenue(product.sku, product.price, product.currency);
  profile::TenjinAnalytics::GetInstance().Report(
      {platform::AnalyticsService::Attribution,
       platform::AnalyticsRecord::Kind::RealPayment,
       product.sku,
       {{"price", product.price}, {"currency", product.currency}, {"transaction_id", purchase.transactionId}}});
  if (_type == TypePurchaser::Rustore) {
    // The price goes out as a whole number of millionths: 1.99 becomes 1990000. Rounding matters
    // because the product may land just below the whole number.
    profile::AppMetricaAnalytics::ReportRevenue(std::llround(product.price * kMillionthsInUnit), product.currency,
                                                purchase.transactionId);
  }
}

}  // namespace game::store
