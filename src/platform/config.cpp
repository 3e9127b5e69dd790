/*
 * Turns the text of the settings file into a Config, and throws std::runtime_error on a name or
 * type of value it does not know. Two tables pair each accepted name with the field it fills, so
 * the parser walks the members of the JSON object and writes through the member pointer it finds.
 * Addresses are checked, and two of them get their slashes put in order, once all members are
 * read. Absent members keep the defaults declared in Config.
 */
#include "platform/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::pair<std::string_view, std::string Config::*> kTexts[] = {
    {"serverAddress", &Config::serverAddress},
    {"siteAddress", &Config::siteAddress},
    {"storePageAddress", &Config::storePageAddress},
    {"supportEmail", &Config::supportEmail},
    {"primaryAnalyticsKey", &Config::primaryAnalyticsKey},
    {"thirdAnalyticsKey", &Config::thirdAnalyticsKey},
    {"attributionKey", &Config::attributionKey},
    {"accountId", &Config::accountId},
};

constexpr std::pair<std::string_view, bool SimulatedFailures::*> kFailures[] = {
    {"adLoad", &SimulatedFailures::adLoad},   {"adShow", &SimulatedFailures::adShow},
    {"billing", &SimulatedFailures::billing}, {"purchase", &SimulatedFailures::purchase},
    {"signIn", &SimulatedFailures::signIn},   {"snapshot", &SimulatedFailures::snapshot},
};

// A linear search that throws when no name matches. The unknown name is quoted by Json::dump,
// which escapes line breaks, so the message stays on one line.
auto Member(const auto& table, const std::string& name, std::string_view what) {
  for (const auto& [knownName, member] : table) {
    if (name == knownName) return member;
  }
  throw std::runtime_error(fmt::format("unknown {} {}", what, Json(name).dump()));
}

std::string Text(const std::string& key, const Json& value) {
  if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
  return value;
}

std::vector<std::string> Texts(const std::string& key, const Json& value) {
  if (!value.is_array() || !std::ranges::all_of(value, &Json::is_string)) {
    throw std::runtime_error(fmt::format("\"{}\" must be a list of texts", key));
  }
  return value;
}

void RequireWebAddress(std::string_view key, const std::string& address) {
  if (!address.empty() && !address.starts_with("https://") && !address.starts_with("http://")) {
    throw std::runtime_error(fmt::format("\"{}\" must start with https:// or http://", key));
  }
}

}  // namespace

Config Config::Parse(std::string_view json) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::exception& error) {
    // The library's own message quotes the text around the fault, which may be a key.
    const auto* syntax = dynamic_cast<const Json::parse_error*>(&error);
    const std::string_view before = json.substr(0, syntax && syntax->byte > 0 ? syntax->byte - 1 : 0);
    throw std::runtime_error(fmt::format("line {} is not valid JSON", std::ranges::count(before, '\n') + 1));
  }
  if (!root.is_object()) throw std::runtime_error("it must hold a JSON object");

  Config config;
  for (const auto& [key, value] : root.items()) {
    if (key == "developerDevices") {
      // A list given here replaces the default devices instead of adding to them.
      config.developerDevices = Texts(key, value);
    } else if (key == "fail") {
      for (const std::string& name : Texts(key, value)) config.fail.*Member(kFailures, name, "failure") = true;
    } else {
      const auto member = Member(kTexts, key, "key");
      config.*member = Text(key, value);
    }
  }

  RequireWebAddress("serverAddress", config.serverAddress);
  RequireWebAddress("siteAddress", config.siteAddress);
  RequireWebAddress("storePageAddress", config.storePageAddress);
  if (config.serverAddress.ends_with('/')) config.serverAddress.pop_back();
  // An empty address is left alone, since a lone slash would no longer mean that there is no site.
  if (!config.siteAddress.empty() && !config.siteAddress.ends_with('/')) config.siteAddress += '/';
  return config;
}

}  // namespace platform
