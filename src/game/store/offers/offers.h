#pragma once

#include "game/prelude.h"

namespace game::store {

struct OfferData {
  std::string nameOffer;
  std::string sku;
  double remainingTime = 0;
};

// The event offers that the player has now. Saved in the profile.
// Placeholder: answers as when nothing is running.
class Offers : public Object {
 public:
  static void Describe(Fields<Offers>&) {}

  void ValidationOffers() {}
  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}
  void OnShowInterstitialAd() {}
  std::vector<std::shared_ptr<OfferData>> GetActiveLimitedOffers() const { return {}; }
  std::vector<std::shared_ptr<OfferData>> GetLastChanceOffers() const { return {}; }
  std::vector<std::shared_ptr<OfferData>> GetActiveOffers() const { return {}; }
  void OnUpdateOfferButtons() {}

  static constexpr std::string_view StarterPackSku = "com.quillmoorgames.fennimark_starter_pack";
  Event<> OnRemoveOffer;
};

}  // namespace game::store
