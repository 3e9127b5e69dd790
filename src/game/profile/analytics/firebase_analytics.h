#pragma once

#include "game/prelude.h"

namespace game::profile {

// The second analytics service, which hears only of revenue. Reports do not wait for it to have started.
class FirebaseAnalytics {
 public:
  FirebaseAnalytics();

  void PurchaseRevenue(const std::string& productId, double price, const std::string& currency) const;
  void AdRevenue(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                 const std::string& adFormat, double revenue, const std::string& currency) const;
};

}  // namespace game::profile
