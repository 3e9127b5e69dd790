/*
 * Derives the player's country and church calendar from the device's locale.
 */
#include "game/profile/country_code.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::profile::CountryCode {
namespace {

constexpr std::string_view kOrthodoxCountries[] = {"bg", "ge", "ru", "gr", "rs", "cy",
                                                   "by", "ua", "mk", "ro", "md", "me"};

}  // namespace

std::string GetCountry() {
  return AsciiLower(platform::Get().device.country);
}

Christianity GetChristianityByRegion() {
  // The list is in lower case like GetCountry's result: "RU" becomes "ru" and gives Orthodox. Any
  // country not listed, or none at all, gives Catholic.
  return std::ranges::count(kOrthodoxCountries, GetCountry()) > 0 ? Christianity::Orthodox : Christianity::Catholic;
}

}  // namespace game::profile::CountryCode
