/*
 * Checks that a toggle bound to a player flag reacts when that very flag is set after the object
 * was created, and keeps the result.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/profile/user.h"
#include "game/support/launch_services.h"

namespace game::ui {
namespace {

TEST(MarkerToggleTest, AFlagSwitchesObjectsForGood) {
  support::Harness game;
  support::LaunchServices(game);
  Assets::AddFile("Test/Gate.xml", R"(<Object>
    <MarkerToggle><_toggles><Item nameMarker="gate" enableObjects="#Open" disableObjects="#Shut"/></_toggles></MarkerToggle>
    <Object name="Open" active="false"/><Object name="Shut"/></Object>)");
  const Ref<SceneObject> gate = Assets::Instantiate("Test/Gate");
  Player().SetFlag("other");
  EXPECT_FALSE(gate->FindChild("Open")->IsActive());
  Player().SetFlag("gate");
  // Clearing the flag must not switch the objects back; the change lasts for as long as the object
  // does.
  Player().ClearFlag("gate");
  EXPECT_TRUE(gate->FindChild("Open")->IsActive());
  EXPECT_FALSE(gate->FindChild("Shut")->IsActive());
}

}  // namespace
}  // namespace game::ui
