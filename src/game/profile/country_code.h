#pragma once

#include "game/prelude.h"

namespace game::profile {

// Decides on which dates the holiday seasons fall.
NAMED_ENUM(Christianity, Catholic, Orthodox);

}  // namespace game::profile

// Where the player is, going by the device's locale.
namespace game::profile::CountryCode {

// Two letters in lower case, or empty when the locale names no country.
std::string GetCountry();
Christianity GetChristianityByRegion();

}  // namespace game::profile::CountryCode
