#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace platform {

// A product as the game registers it.
struct ProductListing {
  std::string sku;
  double priceInDollars = 0;
};

// A product as the app store sells it.
struct Product {
  std::string sku;
  // Ready to be shown: "$4.99".
  std::string priceText;
  double price = 0;
  // ISO 4217, in upper case.
  std::string currency;
};

struct Purchase {
  enum class Result { Completed, Cancelled, Failed };

  Result result = Result::Failed;
  Product product;
  std::string transactionId;
};

// The billing service of one app store. Each request is answered exactly once, in a later frame.
class Billing {
 public:
  virtual ~Billing() = default;

  // Answers with the products that the store can sell: none when it could not start.
  virtual void Initialize(std::vector<ProductListing> listings,
                          engine::Callback<const std::vector<Product>&> onDone) = 0;

  virtual void Buy(const std::string& sku, engine::Callback<const Purchase&> onDone) = 0;
};

}  // namespace platform
