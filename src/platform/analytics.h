#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"

namespace platform {

enum class AnalyticsService { Primary, Second, Third, Attribution };

struct AnalyticsParameter {
  using Value = std::variant<bool, int64_t, double, std::string>;

  std::string name;
  Value value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsRecord {
  // A user property and the level carry their value as the one parameter, "value".
  enum class Kind { Event, UserProperty, Level, VirtualPayment, RealPayment, AdImpression };

  AnalyticsService service = AnalyticsService::Primary;
  Kind kind = Kind::Event;
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// The analytics and attribution services, which differ only in what the game tells each of them.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // Activates a service with its key from the configuration. Tells in a later frame whether that worked.
  virtual void Start(AnalyticsService service, const std::string& key, std::vector<AnalyticsParameter> options,
                     engine::Callback<bool> onStarted) = 0;

  // The id that the primary service gave to this installation, in a later frame.
  virtual void RequestUserId(engine::Callback<const std::string&> onAnswer) = 0;

  virtual void Report(AnalyticsRecord record) = 0;
};

}  // namespace platform
