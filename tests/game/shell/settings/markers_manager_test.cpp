/*
 * Checks that a marker's flag on the player follows the user level. Load writes the given markers
 * into a JSON asset and loads it as a manager; Init then brings the flags into line, and later
 * level changes must do so without another call.
 */
#include "game/shell/settings/markers_manager.h"

#include <gtest/gtest.h>

#include "game/profile/user.h"
#include "game/support/launch_services.h"

namespace game::shell {
namespace {

class MarkersManagerTest : public testing::Test {
 protected:
  MarkersManagerTest() { support::LaunchServices(game); }

  Ref<MarkersManager> Load(const std::string& markers) {
    Assets::AddFile("Test/Markers.json", R"({"$type": "MarkersManager", "_markers": )" + markers + "}");
    return Assets::Load<MarkersManager>("Test/Markers");
  }

  support::Harness game;
};

TEST_F(MarkersManagerTest, TheFlagExistsExactlyWhileTheMarkerIsOn) {
  Player().SetFlag("never", true);
  // "never" has no events, so Init must remove the flag set above. The events of "fair" are listed
  // from the higher level down, so their order in the file must not matter.
  Load(R"([{"markerName": "never"},
           {"markerName": "fair", "events": [{"enableMarker": false, "userLevel": 110},
                                             {"enableMarker": true, "userLevel": 105}]}])")
      ->Init();
  EXPECT_FALSE(Player().IsHaveFlag("never"));
  // The levels also fall: going from 110 back to 107 must switch the marker on again.
  for (const int level : {104, 105, 109, 110, 107, 100}) {
    Player().SetUserLevel(level);
    EXPECT_EQ(Player().IsHaveFlag("fair"), level >= 105 && level < 110) << level;
  }
}

TEST_F(MarkersManagerTest, PointsThatDoNotAlternateAreReported) {
  // Init is not called here, so loading alone has to report the two enabling events in a row.
  Load(R"([{"markerName": "fair", "events": [{"enableMarker": true, "userLevel": 105},
                                             {"enableMarker": true, "userLevel": 110}]}])");
  EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace game::shell
