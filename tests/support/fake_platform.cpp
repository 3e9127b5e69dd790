/*
 * Gives the make-believe device its fixed identity once, then hands out services for each launch.
 * The fakes keep their state between launches, while advertising, billing and game services are
 * built anew by emplace, which destroys those of the launch before.
 */
#include "support/fake_platform.h"

namespace support {

FakePlatform::FakePlatform() {
  config.accountId = "test-account";
  config.storePageAddress = "https://store.example/fennimark";
  // Filled in here because _dataFolder is declared after device and so is constructed later.
  device = {.id = "0123456789abcdef0123456789abcdef",
            .language = platform::SystemLanguage::English,
            .country = "US",
            .platformName = "Test",
            .model = "Test model",
            .operatingSystem = "Test system",
            .dpi = 320,
            .dataFolder = _dataFolder.Path()};
}

platform::Services FakePlatform::StartProcess() {
  preferences.Reload();
  // Held as the base type so that the choice between it and _absentBilling below has a common
  // type.
  platform::Billing& regionalBilling = _regionalBilling.emplace(prompter, config.fail);
  return {.config = config,
          .device = device,
          .clock = clock,
          .preferences = preferences,
          .host = host,
          .web = web,
          .advertising = _advertising.emplace(prompter, config.fail),
          .billing = _billing.emplace(prompter, config.fail),
          .regionalBilling = hasRegionalStore ? regionalBilling : _absentBilling,
          .gameServices = _gameServices.emplace(preferences, config),
          .analytics = analytics,
          .notifications = notifications,
          .updates = updates,
          .haptics = haptics};
}

}  // namespace support
