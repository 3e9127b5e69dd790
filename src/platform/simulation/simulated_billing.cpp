/*
 * Simulates a shop in which no money moves. `Initialize` turns the listings into products priced
 * in dollars, and `Buy` looks one up and lets the prompter's answer decide how the purchase ends.
 */
#include "platform/simulation/simulated_billing.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/later.h"
#include "platform/random_id.h"

namespace platform::simulation {

void SimulatedBilling::Initialize(std::vector<ProductListing> listings,
                                  engine::Callback<const std::vector<Product>&> onDone) {
  _products.clear();
  // With no listings left, the answer is an empty list, and a later `Buy` finds nothing either.
  if (_fail.billing) listings.clear();
  // A price of 4.5 gets the text "$4.50".
  for (const auto& [sku, price] : listings) _products.push_back({sku, fmt::format("${:.2f}", price), price, "USD"});
  AnswerLater(onDone, _products);
}

void SimulatedBilling::Buy(const std::string& sku, engine::Callback<const Purchase&> onDone) {
  const auto found = std::ranges::find(_products, sku, &Product::sku);
  if (found == _products.end() || _fail.purchase) return AnswerLater(onDone, Purchase{.product = {.sku = sku}});

  // The callback holds a copy of the product, because `found` points into a list that another
  // `Initialize` would clear before the player answers.
  _prompter.Ask(Prompt::Purchase, found->priceText, engine::Unowned([product = *found, onDone](bool confirmed) {
                  onDone(confirmed ? Purchase{Purchase::Result::Completed, product, RandomId()}
                                   : Purchase{Purchase::Result::Cancelled, product});
                }));
}

}  // namespace platform::simulation
