#pragma once

#include <optional>

#include "platform/config.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/simulation/absent_services.h"
#include "platform/simulation/local_game_services.h"
#include "platform/simulation/simulated_advertising.h"
#include "platform/simulation/simulated_billing.h"
#include "support/fake_audio.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

namespace support {

// A make-believe device, which outlives the runs of the game on it. Advertising, billing and sign-in are the same
// simulations as on the desktop: `config.fail` makes them fail, and `prompter.answer` is what the player does.
class FakePlatform {
 public:
  FakePlatform();

  // The services of a newly started process: nobody is signed in, and only what was committed is still stored.
  platform::Services StartProcess();

  platform::Config config;
  platform::Device device;
  FakeClock clock;
  FakeStorage storage;
  platform::Preferences preferences{storage};
  FakeHost host;
  FakeWeb web;
  FakePrompter prompter;
  FakeAnalytics analytics;
  FakeNotifications notifications;
  FakeUpdates updates;
  FakeHaptics haptics;
  FakeAudio audio;
  // Whether the regional app store has products too, from the next launch on.
  bool hasRegionalStore = false;

 private:
  TemporaryFolder _dataFolder;
  std::optional<platform::simulation::SimulatedAdvertising> _advertising;
  std::optional<platform::simulation::SimulatedBilling> _billing;
  std::optional<platform::simulation::SimulatedBilling> _regionalBilling;
  platform::simulation::AbsentBilling _absentBilling;
  std::optional<platform::simulation::LocalGameServices> _gameServices;
};

}  // namespace support
