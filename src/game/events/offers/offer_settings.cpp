/*
 * Describes what the shop's offers contain and holds the price label that arrives later through
 * Init. Until then, code that needs the label queues itself with WhenPriced. Bundles keep their
 * products as one list, and the getters return copies filtered by type, so callers can change the
 * result without touching the settings.
 */
#include "game/events/offers/offer_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/board/settings/item_settings.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::events {

// OfferSettings and BundleOfferSettings are not registered here; they contribute their fields
// through Base in the types built on them.
REGISTER_CLASS(ProductOfferSettings);
REGISTER_CLASS(PackOfferSettings);
REGISTER_CLASS(EventOfferSettings);
REGISTER_CLASS(SpecialOfferSettings);

void ProductData::Describe(Fields<ProductData>& fields) {
  fields.Required("TypeProduct", &ProductData::TypeProduct);
  fields.Optional("ItemSettings", &ProductData::ItemSettings);
  fields.Optional("Count", &ProductData::Count);
}

void OfferSettings::Describe(Fields<OfferSettings>& fields) {
  fields.Required("_typeOffer", &OfferSettings::_typeOffer);
  fields.Optional("_marker", &OfferSettings::_marker);
  fields.Required("_sku", &OfferSettings::_sku);
  fields.Required("_priceInDollars", &OfferSettings::_priceInDollars);
  fields.Required("_defaultPrice", &OfferSettings::_defaultPrice);
}

std::string OfferSettings::GetName() const {
  // The suffix is removed so that an instantiated copy has the same name as its asset:
  // "Pack_Big(Clone)" becomes "pack_big".
  return AsciiLower(ReplaceAll(AssetName(), "(Clone)", ""));
}

void OfferSettings::Init(std::string priceLabel) {
  _priceLabel = std::move(priceLabel);
  shell::Log::Message("Offer sku:{} price:{}", _sku, _priceLabel);
  // The label and the flag are set before the event is raised, so a listener can read the price,
  // and a WhenPriced call made from within one runs at once.
  _isInitialized = true;
  OnInitialize.Raise();
}

void OfferSettings::WhenPriced(Action action) {
  // Once the price is known the action runs immediately, inside this call; otherwise it waits for
  // Init. Callers must be ready for both.
  if (_isInitialized) return action();
  OnInitialize.Add(std::move(action));
}

void ProductOfferSettings::Describe(Fields<ProductOfferSettings>& fields) {
  fields.Base<OfferSettings>();
  fields.Required("_product", &ProductOfferSettings::_product);
}

void BundleOfferSettings::Describe(Fields<BundleOfferSettings>& fields) {
  fields.Base<OfferSettings>();
  fields.Optional("_products", &BundleOfferSettings::_products);
}

std::optional<ProductData> BundleOfferSettings::GetProductByType(TypeProduct typeProduct) const {
  // Only the first product of the type is returned, even if the bundle lists several;
  // GetProductsByType gives them all.
  const auto found = std::ranges::find(_products, typeProduct, &ProductData::TypeProduct);
  return found == _products.end() ? std::nullopt : std::optional(*found);
}

std::vector<ProductData> BundleOfferSettings::GetProductsByType(TypeProduct typeProduct) const {
  std::vector<ProductData> lines = _products;
  std::erase_if(lines, [&](const ProductData& line) { return line.TypeProduct != typeProduct; });
  return lines;
}

std::vector<ProductData> BundleOfferSettings::GetProductsExcept(const std::vector<TypeProduct>& typeProducts) const {
  // Erasing from a copy keeps the remaining products in their listed order. An empty list of types
  // excludes nothing and returns the whole bundle.
  std::vector<ProductData> lines = _products;
  std::erase_if(
      lines, [&](const ProductData& line) { return shell::ListExtensions::Contains(typeProducts, line.TypeProduct); });
  return lines;
}

void PackOfferSettings::Describe(Fields<PackOfferSettings>& fields) {
  fields.Base<BundleOfferSettings>();
  fields.Required("_nameTextId", &PackOfferSettings::_nameTextId).CheckedAs("text");
  fields.Optional("_isBestPrice", &PackOfferSettings::_isBestPrice);
  fields.Optional("_isPlayersChoice", &PackOfferSettings::_isPlayersChoice);
}

void EventOfferSettings::Describe(Fields<EventOfferSettings>& fields) {
  fields.Base<BundleOfferSettings>();
  fields.Required("_nameTextId", &EventOfferSettings::_nameTextId).CheckedAs("text");
}

}  // namespace game::events
