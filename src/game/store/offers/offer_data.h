#pragma once

#include "game/events/offers/offer_settings.h"
#include "game/prelude.h"

namespace game::store {

// A special offer that the player has now. One with a time limit is not withdrawn when that runs out, but only after
// the player has seen it once more. The fields are saved; the setters ask for that.
class OfferData {
 public:
  static void Describe(Fields<OfferData>& fields);

  std::string nameOffer;
  // Empty for an offer whose page sells one of three fixed products.
  std::string sku;
  // These three tie an offer of the castle journey to its run, and make sure that it is applied once.
  std::string boardRunId;
  std::string offerInstanceId;
  std::string purchaseTransactionId;
  double remainingTime = 0;
  bool unlimited = false;
  bool wasLastChance = false;
  bool wasShownAfterLastChance = false;

  void SetOfferName(std::string value);
  void SetSku(std::string value);
  void SetRemainingTime(double value);
  void SetUnlimited(bool value);
  void SetLastChance(bool value);
  void SetShownAfterLastChance(bool value);

  bool IsActive() const { return remainingTime > 0 || !wasLastChance; }
  bool IsTimeUp() const { return !unlimited && remainingTime <= 0; }
  bool IsWaitingForLastChance() const { return IsTimeUp() && !wasLastChance; }
  // The products that its page sells.
  std::vector<std::string_view> GetSkus() const;
  bool CheckHaveProduct(events::TypeProduct typeProduct) const;
};

}  // namespace game::store
