#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::events {

NAMED_ENUM(TypeOffer, None, Product, Pack, Event, Special);
NAMED_ENUM(TypeProduct, Crystal, Energy, Custom, NoAds, Dig, CastleJourney);

// One line of an offer: so many of one thing.
struct ProductData {
  static void Describe(Fields<ProductData>& fields);

  events::TypeProduct GetTypeProduct() const { return TypeProduct; }
  Ref<board::ItemSettings> GetItemSettings() const { return ItemSettings; }
  int GetCount() const { return Count; }

  events::TypeProduct TypeProduct = events::TypeProduct::Crystal;
  // The item of a `Custom` line.
  Ref<board::ItemSettings> ItemSettings;
  int Count = -1;
};

// Something that is sold for money. Its price label comes from the app store some time after the start, and is kept
// across restarts.
class OfferSettings : public Settings {
 public:
  static void Describe(Fields<OfferSettings>& fields);

  // The price label has arrived.
  Event<> OnInitialize;

  events::TypeOffer TypeOffer() const { return _typeOffer; }
  const std::string& Marker() const { return _marker; }
  const std::string& Sku() const { return _sku; }
  float PriceInDollars() const { return _priceInDollars; }
  int DefaultPrice() const { return _defaultPrice; }
  virtual std::string GetName() const;

  bool IsInitialized() const { return _isInitialized; }
  void SetIsInitialized(bool value) { _isInitialized = value; }
  const std::string& PriceLabel() const { return _priceLabel; }
  void SetPriceLabel(std::string value) { _priceLabel = std::move(value); }
  void Init(std::string priceLabel);
  // For a view that shows the price: runs the action now if the label is known, and otherwise when it arrives.
  void WhenPriced(Action action);
  void OnGameQuit() { OnInitialize.Clear(); }

 private:
  events::TypeOffer _typeOffer = events::TypeOffer::None;
  std::string _marker;
  std::string _sku;
  float _priceInDollars = 0;
  int _defaultPrice = 0;
  bool _isInitialized = false;
  std::string _priceLabel;
};

// An offer of a single line: a pack of crystals.
class ProductOfferSettings : public OfferSettings {
 public:
  static void Describe(Fields<ProductOfferSettings>& fields);

  const ProductData& Product() const { return _product; }

 private:
  ProductData _product;
};

// What the offers of several lines share.
class BundleOfferSettings : public OfferSettings {
 public:
  static void Describe(Fields<BundleOfferSettings>& fields);

  const std::vector<ProductData>& Products() const { return _products; }
  std::optional<ProductData> GetProductByType(TypeProduct typeProduct) const;
  std::vector<ProductData> GetProductsByType(TypeProduct typeProduct) const;
  std::vector<ProductData> GetProductsExcept(const std::vector<TypeProduct>& typeProducts) const;

 private:
  std::vector<ProductData> _products;
};

// A chest that is always in the store.
class PackOfferSettings : public BundleOfferSettings {
 public:
  static void Describe(Fields<PackOfferSettings>& fields);

  int NameTextId() const { return _nameTextId; }
  bool IsBestPrice() const { return _isBestPrice; }
  bool IsPlayersChoice() const { return _isPlayersChoice; }

 private:
  int _nameTextId = 0;
  bool _isBestPrice = false;
  bool _isPlayersChoice = false;
};

// What a page of the store's row of special offers sells.
class EventOfferSettings : public BundleOfferSettings {
 public:
  static void Describe(Fields<EventOfferSettings>& fields);

  int NameTextId() const { return _nameTextId; }

 private:
  int _nameTextId = 0;
};

// An offer that unlocks something in an activity, such as a golden pass.
class SpecialOfferSettings : public BundleOfferSettings {};

}  // namespace game::events
