#pragma once

namespace platform {

class Advertising;
class Analytics;
class Billing;
class Clock;
class GameServices;
class Haptics;
class Host;
class Notifications;
class Preferences;
class Updates;
class Web;
struct Config;
struct Device;

// The outside world, one small interface each. Include the header of the one you use:
//
//   platform::Get().preferences.SetString("profile", text);
struct Services {
  const Config& config;
  const Device& device;
  Clock& clock;
  Preferences& preferences;
  Host& host;
  Web& web;
  Advertising& advertising;
  // The device's default app store, and a regional one beside it.
  Billing& billing;
  Billing& regionalBilling;
  GameServices& gameServices;
  Analytics& analytics;
  Notifications& notifications;
  Updates& updates;
  Haptics& haptics;
};

// The services of the running application. Throws when none is running.
const Services& Get();
// False in a bare engine, such as a tool or a test runs.
bool IsConnected();

}  // namespace platform
