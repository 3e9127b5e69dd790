#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class OfferSettings : public Settings {
 public:
  Event<> OnInitialize;

  std::string Sku() const { return {}; }
  std::string PriceLabel() const { return {}; }
  bool IsInitialized() const { return false; }
};

}  // namespace game::events
