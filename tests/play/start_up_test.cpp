/*
 * Runs the game from launch in a test harness and checks what a start must settle: the opening
 * curtain, screen and music, the short time in which input is ignored, the end of a game whose
 * assets are broken, the banner group of a profile, and the sums of ad revenue. Most cases share
 * one fixture and read the running game through App, Player and Dialogs. The banner case builds a
 * harness for each launch instead, because seed and saved profile must be set beforehand.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/fatal.h"
#include "game/profile/user.h"
#include "game/shell/loader_scene.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/game_test.h"
#include "game/support/saved_game.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/radial_fade.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Property = platform::AnalyticsParameter::Value;
using StartUp = support::GameTest;

TEST_F(StartUp, TheFirstLaunchOpensTheCurtainOnTheCastleWithMusic) {
  game.Launch(0);
  EXPECT_TRUE(game.Find<shell::LoaderScene>());
  game.WaitUntil([] { return static_cast<bool>(App().MainScene()); });
  EXPECT_FALSE(game.Find<shell::LoaderScene>());
  const Ref<shell::MainScene> scene = App().MainScene();
  EXPECT_TRUE(scene->GlobalRadialFade->IsEnable());

  game.Wait(2);
  EXPECT_FALSE(scene->GlobalRadialFade->IsEnable());
  EXPECT_TRUE(scene->IsMainScreenCurrent());
  EXPECT_NEAR(scene->MainScreen->GetProgressScreen(), 1, 0.001);
  EXPECT_TRUE(Dialogs().IsHaveDialog(ui::TypeDialog::CutScene));

  // Stopped and silent tracks are left out, so the match below demands that exactly one piece of
  // music can be heard.
  std::vector<std::string> heard;
  for (const auto& playing : game.Platform().audio.Played()) {
    if (playing.path.starts_with("Music/") && !playing.wasStopped && playing.volume > 0) heard.push_back(playing.path);
  }
  EXPECT_THAT(heard, ElementsAre("Music/background_music_1"));
}

TEST_F(StartUp, TheSecondAfterTheStartUpChecksTakesNoSwipeAndNoPlay) {
  support::Prepare(game, {});
  game.Launch(0);
  // The main scene is null while the loader runs, so it is tested before its timer is read.
  game.WaitUntil([] { return App().MainScene() && App().MainScene()->IgnoreTimeLeft() > 0; });
  const Ref<shell::MainScene> scene = App().MainScene();
  const auto current = [&] { return scene->ScreensController->CurrentScreen(); };

  // The waits and the drag put these checks at least 0.3 + 0.2 + 0.1 = 0.6 s into the ignored
  // second.
  game.Wait(0.3);
  game.Drag(Vec2{400, 1020}, Vec2{-400, 1020}, 0.2);
  game.Tap("PlayButton");
  game.Wait(0.1);
  EXPECT_EQ(current(), shell::ScreensController::kCastleScreen);
  EXPECT_FALSE(scene->ScreensController->ScrollNow());
  EXPECT_TRUE(scene->GlobalRadialFade->Node().IsActive());

  // The curtain has been opening since 0.3 s after the checks, for one second.
  game.Wait(0.8);
  EXPECT_FALSE(scene->GlobalRadialFade->Node().IsActive());
  game.Tap("PlayButton");
  game.Wait(1);
  EXPECT_EQ(current(), shell::ScreensController::kBoardScreen);
}

TEST_F(StartUp, ABrokenAssetThatItCannotDoWithoutEndsItWithOneReason) {
  for (const char* file : {"Data/GameSettings.json", "Data/UpdateSettings.json", "Scenes/Main.xml"}) {
    game.LaunchBlank();
    // This text is neither valid JSON nor well-formed XML, so it breaks all three files. It has to
    // be in place before the loader scene starts.
    Assets::AddFile(file, "<{");
    Scene::Current().Load("Loader");
    game.Step(2);
    EXPECT_TRUE(game.WantsToQuit()) << file;
    EXPECT_THAT(FatalError().value_or(""), HasSubstr(file));
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(file)));
  }
}

TEST(BannerGroup, IsDrawnForANewPlayerGivenToAnOldOneAndThenKept) {
  const auto groupAfterLaunch = [](uint64_t seed, const char* profile) {
    support::Harness::Options options;
    options.seed = seed;
    support::Harness game(options);
    game.PatchSaved("profile", profile);
    game.Launch(0);
    game.Quit();
    return game.Saved("profile").At("needShowBanner").AsInt();
  };
  std::set<int64_t> drawn;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    // Level 100 still draws by seed, and eight seeds must yield both groups; level 101 gets group
    // 1 whatever the seed.
    drawn.insert(groupAfterLaunch(seed, R"({"userLevel": 100})"));
    EXPECT_EQ(groupAfterLaunch(seed, R"({"userLevel": 101})"), 1);
  }
  EXPECT_THAT(drawn, ElementsAre(0, 1));
  // A group already in the profile wins: level 101 alone would give 1, yet the saved 0 stays.
  EXPECT_EQ(groupAfterLaunch(1, R"({"userLevel": 101, "needShowBanner": 0})"), 0);
}

using AdRevenue = support::GameTest;

TEST_F(AdRevenue, AddsUpByKindAndInAll) {
  Start();
  // Two rounds show that sums grow: banners reach 2 * 0.25 = 0.5, and the total 2 * (0.25 + 0.5 +
  // 1 + 2) = 7.5, with the unknown kind included. These fractions are exact in binary, so plain
  // equality works.
  for (int round = 0; round < 2; ++round) {
    App().OnUserAdRevenue(0.25f, "place", "banner");
    App().OnUserAdRevenue(0.5f, "place", "rewarded");
    App().OnUserAdRevenue(1, "place", "interstitial");
    App().OnUserAdRevenue(2, "place", "unknown");
  }

  const struct {
    const char* flag;
    const char* property;
    double sum;
  } totals[] = {{"ad_banner_revenue", "ad_revenue_banner", 0.5},
                {"ad_revenue_rewarded", "ad_revenue_rewarded", 1},
                {"ad_revenue_interstitial", "ad_revenue_interstitial", 2},
                {"ad_revenue", "ad_revenue", 7.5}};
  for (const auto& [flag, property, sum] : totals) {
    EXPECT_EQ(Player().GetFlagFloat(flag), sum) << flag;
    EXPECT_EQ(game.Platform().analytics.Property(property), Property(sum)) << property;
  }
  // Two rounds of four calls, the unknown kind among them.
  EXPECT_EQ(game.Platform().analytics.Events("ad_was_shown").size(), 8u);
}

}  // namespace
}  // namespace game
