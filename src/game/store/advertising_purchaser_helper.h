#pragma once

#include <string>

// Placeholder: answers as when nothing is running.
namespace game::store::AdvertisingPurchaserHelper {

inline int GetCurrentCountOfAdViews(const std::string& /*sku*/) {
  return 0;
}
inline int GetPriceInAdViews(const std::string& /*sku*/) {
  return 0;
}

}  // namespace game::store::AdvertisingPurchaserHelper
