#pragma once

#include "game/prelude.h"

namespace game::store {

struct OfferData {
  std::string nameOffer;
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
};

}  // namespace game::store
