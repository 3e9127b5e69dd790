#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Ways to make the simulated services misbehave, to see how the game copes.
struct SimulatedFailures {
  // Advertisements never become ready.
  bool adLoad = false;
  // They are ready, but fail when shown.
  bool adShow = false;
  // The app store does not start, and so has no products.
  bool billing = false;
  bool purchase = false;
  bool signIn = false;
  bool snapshot = false;
};

// The addresses, keys and developer devices of this deployment. The optional config.json overrides the defaults.
struct Config {
  // Of the cloud save's server, without a trailing slash. Empty: there is none.
  std::string serverAddress;
  // Of the maker's web site, with a trailing slash. Empty: the pages that ship with the game stand in for it.
  std::string siteAddress;
  // A link whose address is empty does nothing.
  std::string storePageAddress;
  std::string supportEmail;

  std::string primaryAnalyticsKey;
  std::string thirdAnalyticsKey;
  std::string attributionKey;

  std::vector<std::string> developerDevices = {"5d1c7be04a9f43e2b86f0c31d7a2e954", "c83e61f92b074d5aa1e49d70f6b5382c"};

  // Takes the place of the local account's random id, so that two installations can share a cloud save.
  std::string accountId;
  SimulatedFailures fail;

  // Throws std::runtime_error, with a message of one line, on anything it does not understand.
  static Config Parse(std::string_view json);
};

}  // namespace platform
