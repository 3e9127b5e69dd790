/*
 * Checks how an advertising button shows whether a rewarded ad is ready, by greying pictures and
 * texts and scaling icons. The first test uses the real button and the polling that keeps its look
 * up to date; the second builds a small object from XML and drives the look by hand. Both need the
 * launch services running first.
 */
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/text/text.h"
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
  // The readiness is taken as found, and the test then forces the opposite, so it works for either
  // answer.
  const bool isReady = App().AdvertisingManager().IsRewardedAdReady();
  EXPECT_EQ(looksReady(), isReady);
  EXPECT_EQ(button->Node().FindDescendant("NotReadyIcon")->LocalScale(), isReady ? kZero : kOne);

  button->SetLockUpdateState(true);
  button->SetStatus(!isReady);
  game.Step(100);
  button->SetLockUpdateState(false);
  // The poll comes on the 50th unlocked frame: 49 frames keep the forced look and one more
  // replaces it.
  game.Step(49);
  EXPECT_EQ(looksReady(), !isReady);
  game.Step();
  EXPECT_EQ(looksReady(), isReady);
}

TEST(AdvertisingStateVisualizerTest, GreysWhatWasShownAtItsStartAndLeavesALoneIconAlone) {
  support::Harness game;
  support::LaunchServices(game);
  Assets::AddFile("Test/Visualizer.xml", R"(<Object>
    <AdvertisingStateVisualizer _effectAmount="0.5" _images="#Face #Face" _texts="#Shown #Hidden" _readyIcon="#Icon"/>
    <Object name="Face"><Image color="#f00"/></Object>
    <Object name="Shown"><Text color="#00f"/></Object>
    <Object name="Hidden" active="false"><Text color="#00f"/></Object>
    <Object name="Icon" scale="0.5"><Image/></Object>
  </Object>)");
  const auto visualizer = Assets::Instantiate<AdvertisingStateVisualizer>("Test/Visualizer");
  const auto colorOf = [&](std::string_view name) {
    return visualizer->Node().FindChild(name)->Get<Text>()->GetColor();
  };
  // It was inactive when the visualizer started, so it is not among the texts to grey and stays
  // blue even though it is visible now.
  visualizer->Node().FindChild("Hidden")->SetActive(true);

  visualizer->SetStatus(false);
  visualizer->TryUpdateIcons(false);
  EXPECT_EQ(visualizer->Node().FindChild("Face")->Get<Image>()->Grayscale(), 0.5f);
  // Half the effect puts blue midway between 1 and its grey of 0.114, the usual luma weight of
  // blue: (1 + 0.114) / 2 = 0.557.
  EXPECT_NEAR(colorOf("Shown").b, 0.557f, 1e-3f);
  EXPECT_EQ(colorOf("Hidden"), (Color{0, 0, 1, 1}));
  // With only a ready icon and no counterpart to swap it with, the icon keeps its own scale.
  EXPECT_EQ(visualizer->Node().FindChild("Icon")->LocalScale(), kOne / 2);

  visualizer->SetStatus(true);
  EXPECT_EQ(visualizer->Node().FindChild("Face")->Get<Image>()->Grayscale(), 0);
  EXPECT_EQ(colorOf("Shown"), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace game::ui
