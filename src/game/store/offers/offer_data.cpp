/*
 * Saves each change to an offer as it is made, and works out which products the offer's page
 * sells. The setters go through one helper that writes the field and then asks the profile to
 * save. Product checks turn the offer's name or sku into a list of skus, and look each one up in
 * the offers controller.
 */
#include "game/store/offers/offer_data.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/offers/offers.h"

namespace game::store {
namespace {

// T is deduced from both arguments, so the value must have exactly the type of the field. The save
// is asked for even if the value is the same as before.
template <class T>
void Store(T& field, T value) {
  field = std::move(value);
  Player().Save(true);
}

}  // namespace

void OfferData::Describe(Fields<OfferData>& fields) {
  fields.Optional("nameOffer", &OfferData::nameOffer);
  fields.Optional("sku", &OfferData::sku);
  fields.Optional("boardRunId", &OfferData::boardRunId);
  fields.Optional("offerInstanceId", &OfferData::offerInstanceId);
  fields.Optional("purchaseTransactionId", &OfferData::purchaseTransactionId);
  fields.Optional("remainingTime", &OfferData::remainingTime);
  fields.Optional("unlimited", &OfferData::unlimited);
  fields.Optional("wasLastChance", &OfferData::wasLastChance);
  fields.Optional("wasShownAfterLastChance", &OfferData::wasShownAfterLastChance);
}

void OfferData::SetOfferName(std::string value) {
  Store(nameOffer, std::move(value));
}

void OfferData::SetSku(std::string value) {
  Store(sku, std::move(value));
}

void OfferData::SetRemainingTime(double value) {
  Store(remainingTime, value);
}

void OfferData::SetUnlimited(bool value) {
  Store(unlimited, value);
}

void OfferData::SetLastChance(bool value) {
  Store(wasLastChance, value);
}

void OfferData::SetShownAfterLastChance(bool value) {
  Store(wasShownAfterLastChance, value);
}

// The views point either at constants of Offers or into this object's own sku, so the result must
// not outlive the offer or a change of its sku.
std::vector<std::string_view> OfferData::GetSkus() const {
  if (nameOffer == Offers::EnergyPackName)
    return {Offers::EnergyPackSku_1, Offers::EnergyPackSku_2, Offers::EnergyPackSku_3};
  if (nameOffer == Offers::NoAdsName) return {Offers::NoAdsSku_1, Offers::NoAdsSku_2, Offers::NoAdsSku_3};
  return {sku};
}

// One matching product is enough, and the search stops there. A sku without special offer settings
// is reported and counts as not having the product.
bool OfferData::CheckHaveProduct(events::TypeProduct typeProduct) const {
  return std::ranges::any_of(GetSkus(), [&](std::string_view id) {
    const auto settings = App().OffersController().GetOfferBySky(id).As<events::EventOfferSettings>();
    if (!settings) shell::Log::Assert(id);
    return settings && settings->GetProductByType(typeProduct);
  });
}

}  // namespace game::store
