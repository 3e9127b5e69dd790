#include "game/ui/buttons/purchase/advertising_state_visualizer.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/shell/main_controller.h"
#include "game/support/launch_services.h"

namespace game::ui {
namespace {

TEST(AdvertisingStateVisualizerTest, AForcedLookLastsUntilTheNextUnlockedPoll) {
  support::Harness game;
  support::LaunchServices(game);
  game.Wait(2);
  const auto button = Assets::Instantiate<AdvertisingStateVisualizer>("Kit/AdvertisingButton");
  const auto looksReady = [&] { return button->Node().FindChild("Face")->Get<Image>()->Grayscale() == 0; };
  const bool isReady = App().AdvertisingManager().IsRewardedAdReady();
  EXPECT_EQ(looksReady(), isReady);
  EXPECT_EQ(button->Node().FindDescendant("NotReadyIcon")->LocalScale(), isReady ? kZero : kOne);

  button->SetLockUpdateState(true);
  button->SetStatus(!isReady);
  game.Step(100);
  button->SetLockUpdateState(false);
  game.Step(49);
  EXPECT_EQ(looksReady(), !isReady);
  game.Step();
  EXPECT_EQ(looksReady(), isReady);
}

}  // namespace
}  // namespace game::ui
