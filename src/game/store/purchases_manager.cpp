/*
 * Carries a purchase from the request to the grant. Two store purchasers are started together, and
 * once both have answered one is chosen by their products, the player's country and language, and
 * an earlier choice. BuyProduct keeps the buyer's callbacks and hands the sku to the chosen
 * purchaser, which answers through OnPurchaseComplete or OnPurchaseFailed, often from within
 * OnUpdate. The purchasers, callbacks and repeat guard live in Data(), not in the manager, so a
 * new manager can finish a purchase that an old one began.
 */
#include "game/store/purchases_manager.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/country_code.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/store/item_delivery.h"
#include "game/store/offers/offers.h"
#include "game/store/purchasers/store_purchaser.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::store {
namespace {

constexpr float kRepeatGuardTime = 0.5f;
constexpr int kUnavailableHeaderTextId = 627;
constexpr int kUnavailableMessageTextId = 628;
constexpr std::string_view kSkuPrefix = "com.quillmoorgames.fennimark_";
// The name of both a profile flag and a user property, and its values.
constexpr std::string_view kStore = "store";
constexpr std::string_view kRustore = "rustore";
constexpr std::string_view kAppStore = "appstore";

// What a restart of the game leaves as it is.
struct PurchasesManagerIndestructibleData {
  StorePurchaser _appStorePurchaser{TypePurchaser::AppStore};
  StorePurchaser _rustorePurchaser{TypePurchaser::Rustore};
  // Null until SetPurchaser is first called; PurchaseProductsIsAvailable and GetTypePurchaser
  // allow for that.
  Ref<IPurchaser> _purchaser;
  Action _onComplete;
  Action _onFailed;
  // In seconds. OnUpdate counts it down, and BuyProduct ignores calls while it is above zero.
  float _ignoreTimeLeft = 0;
};

PurchasesManagerIndestructibleData& Data() {
  return PerRun<PurchasesManagerIndestructibleData>();
}

// Both callbacks are forgotten first, as the one that runs may start the next purchase.
void EndPurchase(Action answer) {
  // `answer` is a copy, so clearing the stored callbacks leaves it intact.
  Data()._onComplete = Data()._onFailed = nullptr;
  answer();
}

void ConsumeProducts(const std::vector<events::ProductData>& products) {
  using enum events::TypeProduct;
  for (const events::ProductData& line : products) {
    switch (line.TypeProduct) {
      case Crystal:
        Player().IncrementCountCrystals(line.Count, true);
        break;
      case Energy:
        Player().AddEnergy(line.Count, true);
        break;
      case Custom:
        // One call for each unit: a count of 3 puts the item in the box three times.
        for (int i = 0; i < line.Count; ++i) PutInBox(line.ItemSettings);
        break;
      case Dig:
        // A line of this kind grants nothing while the event is not active.
        if (const auto& dig = side_events::ArmorActivitiesController::Instance()->dig; dig->IsActive()) {
          dig->SetMoveCount(line.Count);
        }
        break;
      // Being a payer is what ends the advertisements, and the journey's page hands over its moves itself.
      case NoAds:
      case CastleJourney:
        break;
    }
  }
}

// Compares what follows the common prefix, so a sku without it unlocks nothing. A name that
// matches none of these is no error, as Grant still hands out the offer's products.
void UnlockSpecialOffer(std::string_view sku) {
  if (!sku.starts_with(kSkuPrefix)) return;
  const std::string_view name = sku.substr(kSkuPrefix.size());
  const auto passes = events::BattlePassActivitiesController::Instance();
  if (name == "christmas_golden_pass") passes->christmas->SetIsGoldPassPurchased(true);
  if (name == "easter_golden_pass") passes->easterPreparations->SetIsGoldPassPurchased(true);
  if (name == "fools_king_golden_pass") passes->foolsKing->SetIsGoldPassPurchased(true);
  if (name == "new_moon_golden_pass") passes->newMoon->SetIsGoldPassPurchased(true);
  if (name == "halloween_golden_pass") passes->halloween->SetIsGoldPassPurchased(true);
  if (name == "balloon_adventure") Player().BalloonAdventure().OnBuy();
}

// An offer whose class does not match its kind grants nothing.
void Grant(Ref<events::OfferSettings> offer) {
  switch (offer->TypeOffer()) {
    case events::TypeOffer::Product:
      if (const auto single = offer.As<events::ProductOfferSettings>()) ConsumeProducts({single->Product()});
      break;
    case events::TypeOffer::Pack:
      if (const auto pack = offer.As<events::PackOfferSettings>()) ConsumeProducts(pack->Products());
      break;
    case events::TypeOffer::Event:
      if (const auto event = offer.As<events::EventOfferSettings>()) ConsumeProducts(event->Products());
      break;
    case events::TypeOffer::Special:
      if (const auto special = offer.As<events::SpecialOfferSettings>()) {
        // A special offer can do both: unlock something by its sku and grant product lines.
        UnlockSpecialOffer(special->Sku());
        ConsumeProducts(special->Products());
      }
      break;
    case events::TypeOffer::None:
      break;
  }
}

}  // namespace

void PurchasesManager::InitPurchases() {
  // Both stores share this callback, and the 2 must match the number of Start calls, as the choice
  // needs the product lists of both. A store that started in an earlier run calls it at once,
  // while the manager is still being constructed.
  const Action onStarted = shell::AfterAll(2, {this, &PurchasesManager::OnPurchasesInitialized});
  Data()._appStorePurchaser.Start(onStarted);
  Data()._rustorePurchaser.Start(onStarted);
}

void PurchasesManager::OnPurchasesInitialized() {
  StorePurchaser& appStore = Data()._appStorePurchaser;
  StorePurchaser& rustore = Data()._rustorePurchaser;
  const bool isRussian = profile::CountryCode::GetCountry() == "ru" &&
                         platform::Get().device.language == platform::SystemLanguage::Russian;
  // Stays false when Rustore has no products, so the default store is chosen even if it has none
  // either.
  bool usesRustore = false;
  if (rustore.CountProducts() > 0 && appStore.CountProducts() > 0) {
    // With both stores at hand, Rustore needs three things at once: the country "ru", a Russian
    // device language and App Store prices in roubles. The result is saved for a later start in
    // which only Rustore answers.
    usesRustore = isRussian && appStore.CurrencyCode() == "rub";
    Player().SetFlag(kStore, usesRustore ? kRustore : kAppStore);
  } else if (rustore.CountProducts() > 0) {
    // The default store may only be out of reach for now, so an earlier choice holds.
    const std::string earlier = Player().GetFlagString(kStore);
    // A saved "appstore" gives false here, so the default store is chosen and purchases stay
    // unavailable for this run. Without a saved choice, country and language decide.
    usesRustore = earlier.empty() ? isRussian : earlier == kRustore;
  }
  SetPurchaser(usesRustore ? &rustore : &appStore);
  Analytics().SetCustomProperty(kStore, usesRustore ? kRustore : kAppStore);
}

void PurchasesManager::SetPurchaser(Ref<IPurchaser> purchaser) {
  Data()._purchaser = purchaser;
  // A store purchaser answers this by sending its prices to OnInitProduct, so the offers get their
  // prices as part of the choice.
  purchaser->SetPurchaseManager(this);
}

void PurchasesManager::OnUpdate() {
  PurchasesManagerIndestructibleData& data = Data();
  if (data._ignoreTimeLeft > 0) data._ignoreTimeLeft -= Time::Delta();
  if (data._purchaser) data._purchaser->OnUpdate();
  // Runs after the purchaser's update, so items from a purchase completed in this frame are tried
  // at once. Delivery is repeated each frame until it returns true, then rests until the next
  // purchase. The flag starts as true to cover items left from before.
  if (_mayHoldItems) _mayHoldItems = !DeliverHeldItems();
}

TypePurchaser PurchasesManager::GetTypePurchaser() const {
  return Data()._purchaser ? Data()._purchaser->GetTypePurchaser() : TypePurchaser::None;
}

bool PurchasesManager::PurchaseProductsIsAvailable() const {
  return Data()._purchaser && Data()._purchaser->IsInitialized();
}

void PurchasesManager::BuyProduct(const std::string& sku, Action onComplete, Action onFailed) {
  PurchasesManagerIndestructibleData& data = Data();
  // Must come before the callbacks are stored, or a second tap would replace those of the purchase
  // under way.
  if (data._ignoreTimeLeft > 0) return;
  data._ignoreTimeLeft = kRepeatGuardTime;
  data._onComplete = std::move(onComplete);
  data._onFailed = std::move(onFailed);
  if (!PurchaseProductsIsAvailable()) {
    // The buyer's failure callback runs before the information dialog opens.
    OnPurchaseFailed(sku);
    Dialogs().OpenInfoDialog(kUnavailableHeaderTextId, kUnavailableMessageTextId);
    return;
  }
  Analytics().CustomEvent("start_real_purchase", "item", sku);
  // Opened before the purchaser is called, as some answer from within BuyProduct: an advertising
  // purchaser with nothing to show fails at once, and the dialog it closes must already be there.
  Dialogs().OpenWaitDialog();
  data._purchaser->BuyProduct(sku);
}

void PurchasesManager::OnInitProduct(const std::string& sku, const std::string& price) {
  // A sku that matches no offer is skipped.
  if (const auto offer = App().OffersController().GetOfferBySky(sku)) offer->Init(price);
}

void PurchasesManager::OnPurchaseComplete(const std::string& sku, float /*price*/, const std::string& /*isoCode*/,
                                          const std::string& /*transitionId*/, bool /*needSendAnalytics*/) {
  shell::Log::Message("[PurchasesManager] OnPurchaseComplete {}", sku);
  Dialogs().CloseWaitDialog();
  // An unknown sku grants nothing, but the purchase is still saved and reported to the buyer as
  // complete.
  if (const auto offer = App().OffersController().GetOfferBySky(sku)) Grant(offer);
  _mayHoldItems = true;
  App().AdvertisingManager().TryHideBanner();
  Player().SavePurchase(sku);
  // The grant and the saved purchase come first, so the buyer's callback already sees the player's
  // new state.
  EndPurchase(Data()._onComplete);
  Player().Offers().OnBuyOffer();
}

void PurchasesManager::OnPurchaseFailed(const std::string& sku) {
  shell::Log::Message("[PurchasesManager] OnPurchaseFailed {}", sku);
  Dialogs().CloseWaitDialog();
  EndPurchase(Data()._onFailed);
}

}  // namespace game::store
