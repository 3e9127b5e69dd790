/*
 * Taps the device id widget in a launched game and checks that the clipboard receives the user id
 * or, when that is empty, the device's id.
 */
#include "game/shell/widgets/device_id.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/shell/main_controller.h"
#include "game/support/launch_services.h"

namespace game::shell {
namespace {

TEST(DeviceIDTest, ATapCopiesTheUserIdOrElseTheDevices) {
  support::Harness game;
  support::LaunchServices(game);
  Assets::AddFile("Test/Id.xml", R"(
    <Object name="Id" size="600 80"><Text raycast="true"/><Button/><DeviceID _button="#." _label="#."/></Object>)");
  game.Preview("Test/Id");

  // Logging out first; the expected value is then read from the manager, so the check holds
  // whether or not an id remains.
  App().AuthorizationManager().OnLogout.Raise();
  const std::string userId = App().AuthorizationManager().GetUserId();
  game.Tap(kZero);
  EXPECT_EQ(game.Platform().host.clipboard, userId.empty() ? game.Platform().device.id : userId);
}

}  // namespace
}  // namespace game::shell
