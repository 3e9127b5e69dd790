#pragma once

#include "game/prelude.h"
#include "game/shell/helpers/record.h"

namespace game::profile {

// The primary analytics service, which gets every event and user property of the game, its payments and its
// advertisement impressions. `Analytics()` is the short way to it.
class DevToDevAnalytics {
 public:
  // Starts the service, unless that was done before a restart.
  DevToDevAnalytics();

  void CustomEvent(std::string_view eventName) const;
  void CustomEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) const;
  void CustomEvent(std::string_view eventName, std::string_view parameterName, int value) const;
  void CustomEvent(std::string_view eventName, std::string_view parameterName, float value) const;
  // Name the type at the call: `shell::Record{{"name", name}, {"place", place}}`.
  void CustomEvent(std::string_view eventName, const shell::Record& parameters) const;
  void CustomEvent(std::string_view eventName, const OrderedMap<std::string, int>& parameters) const;
  void CustomEvent(std::string_view eventName, const OrderedMap<std::string, float>& parameters) const;
  void CustomEventRevenue(std::string_view eventName, float usd, std::string_view placement) const;

  void SetCustomProperty(std::string_view name, std::string_view value) const;
  void SetCustomProperty(std::string_view name, const char* value) const;
  void SetCustomProperty(std::string_view name, int value) const;
  void SetCustomProperty(std::string_view name, bool value) const;
  void SetCustomProperty(std::string_view name, float value) const;
  void SetUserLevel(int level) const;
  // Marks a player whose game was replaced or removed, and whose figures therefore jump.
  void MakeBrokenProgress() const;

  // A payment in crystals.
  void InAppPurchase(std::string_view purchaseName, int cost) const;
  void RealPayment(float price, std::string_view productName, std::string_view currencyCode,
                   std::string_view transactionId) const;
  void ReportAdRevenue(float usd, std::string_view placement) const;

  // Empty until the service has answered.
  std::string GetUserId() const;
};

}  // namespace game::profile

namespace game {

// The running game's primary analytics. Throws when there is none.
profile::DevToDevAnalytics& Analytics();

}  // namespace game
