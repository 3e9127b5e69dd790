/*
 * Checks that the device's country gives a lower-case code and decides between the Catholic and
 * Orthodox calendars.
 */
#include "game/profile/country_code.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace game::profile {
namespace {

TEST(CountryCodeTest, TheCountryDecidesTheCalendar) {
  support::Harness game;
  game.LaunchBlank();
  for (const auto& [country, code, calendar] : {std::tuple{"DE", "de", Christianity::Catholic},
                                                {"IT", "it", Christianity::Catholic},
                                                {"UA", "ua", Christianity::Orthodox},
                                                {"GE", "ge", Christianity::Orthodox},
                                                {"", "", Christianity::Catholic}}) {
    // Changed while the game runs, so each lookup must read the device anew. An empty country
    // gives an empty code and the Catholic calendar.
    game.Platform().device.country = country;
    EXPECT_EQ(CountryCode::GetCountry(), code);
    EXPECT_EQ(CountryCode::GetChristianityByRegion(), calendar) << country;
  }
}

}  // namespace
}  // namespace game::profile
