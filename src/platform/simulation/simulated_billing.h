#pragma once

#include "platform/billing.h"
#include "platform/config.h"
#include "platform/simulation/prompter.h"

namespace platform::simulation {

// An app store that sells every product at its dollar price, asks the player to confirm, and charges nothing.
class SimulatedBilling final : public Billing {
 public:
  SimulatedBilling(Prompter& prompter, const SimulatedFailures& fail) : _prompter(prompter), _fail(fail) {}

  void Initialize(std::vector<ProductListing> listings, engine::Callback<const std::vector<Product>&> onDone) override;
  void Buy(const std::string& sku, engine::Callback<const Purchase&> onDone) override;

 private:
  Prompter& _prompter;
  const SimulatedFailures& _fail;
  std::vector<Product> _products;
};

}  // namespace platform::simulation
