#pragma once

#include "game/events/offers/offer_settings.h"
#include "game/prelude.h"
#include "game/store/offers/offer_data.h"

namespace game::store {

class OfferData;

// The player's special offers: those that appear when something happens, as a button on the castle screen and a page in
// the store. Saved in the profile.
class Offers : public Object {
 public:
  using Offer = std::shared_ptr<OfferData>;
  using OfferList = std::vector<Offer>;

  static constexpr std::string_view StarterPackName = "starter_pack";
  static constexpr std::string_view EnergyPackName = "energy_pack";
  static constexpr std::string_view NoAdsName = "no_ads";
  static constexpr std::string_view DigName = "dig";
  static constexpr std::string_view CastleJourneyName = "castle_journey";

  static constexpr std::string_view StarterPackSku = "com.quillmoorgames.fennimark_starter_pack";
  static constexpr std::string_view DigSku = "com.quillmoorgames.fennimark_dig_offer";
  static constexpr std::string_view EnergyPackSku_1 = "com.quillmoorgames.fennimark_energy_1";
  static constexpr std::string_view EnergyPackSku_2 = "com.quillmoorgames.fennimark_energy_2";
  static constexpr std::string_view EnergyPackSku_3 = "com.quillmoorgames.fennimark_energy_3";
  static constexpr std::string_view NoAdsSku_1 = "com.quillmoorgames.fennimark_noads_1";
  static constexpr std::string_view NoAdsSku_2 = "com.quillmoorgames.fennimark_noads_2";
  static constexpr std::string_view NoAdsSku_3 = "com.quillmoorgames.fennimark_noads_3";

  static void Describe(Fields<Offers>& fields);

  // Oldest first, which is also the order of the pages and buttons.
  OfferList offers;
  std::string lastOpenOfferName;
  // The sku of every offer there ever was.
  std::vector<std::string> historyOffers;
  std::string lastDateEnergyPack;

  Event<> OnAddOffer;
  Event<> OnRemoveOffer;

  // Mends the skus of loaded offers.
  void ValidationOffers();
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);

  // ---- Queries

  OfferList GetActiveOffers() const;
  OfferList GetActiveLimitedOffers() const;
  OfferList GetLastChanceOffers() const;
  Offer GetOfferByName(std::string_view name) const;
  bool CheckContainsOfferInActiveByName(std::string_view name) const { return GetOfferByName(name) != nullptr; }
  bool CheckContainsOfferInHistory(std::string_view sku) const;
  bool CheckHaveActiveOffersByTypeProduct(events::TypeProduct typeProduct) const;

  // ---- Changes

  void AddOffer(Offer offer);
  void RemoveOffer(Offer offer);
  void RemoveCastleJourneyOffer();
  void SetLastOpenOfferName(std::string name);
  // The store is closing: the expired offers that were seen in it have had their last chance.
  void UpdateLastChanges();

  // ---- What brings offers about

  void OnUpdateOfferButtons() { CheckNeedCreateStarterPack(); }
  void OnCloseBuyEnergyDialog() { CheckNeedCreateEnergyPack(); }
  void OnShowInterstitialAd();
  void OnBuyOffer() { TryRemoveNoAds(); }
  void CheckNeedCreateDig();
  void CheckNeedCreateCastleJourney();

  // Opens the store on that offer's page. False when it had to be queued.
  bool TryOpenStoreDialog(float delay, std::string_view offerName);

 private:
  void CheckNeedCreateStarterPack();
  void CheckNeedCreateEnergyPack();
  void CheckNeedCreateNoAds();
  void TryRemoveNoAds();
  void CheckNeedRemoveOffers();
  OfferList Where(FunctionView<bool(const OfferData&)> test) const;
  void RemoveWhere(FunctionView<bool(const OfferData&)> test);
};

}  // namespace game::store
