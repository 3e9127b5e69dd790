/*
 * Plays the castle through its own interface and checks what a build leaves behind. A test
 * launches the game from a prepared save, drags an object to build it, and waits for the build,
 * its conversation and the dialogs that follow. It then reads the result from the profile, the
 * builders, the interface or the analytics, often once more after a relaunch, which shows what was
 * really saved. The level in the profile carries both place and progress: 100 times the location
 * plus the objects built there, so 103 is the first location with three objects standing.
 */
#include "game/support/castle.h"

#include <fmt/format.h>

#include <fstream>

#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/settings/game_settings.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/radial_fade.h"

namespace game::castle {
namespace {

using support::BuilderOf;
using support::CollectChest;
using support::DragToBuild;
using support::SkipConversation;
using support::WaitForDialog;
using ui::TypeDialog;

// Up to twenty builds in a row are paid from this. The gate takes 25, so no price stops a run.
constexpr int kPlentyOfStars = 100000;

class CastlePlay : public support::GameTest {
 protected:
  // Also sends away whatever greets a player of that level, such as the daily gift.
  void Start(support::SavedGame saved) {
    // This Start hides the inherited one, so the call has to name the base class or it would call
    // itself.
    GameTest::Start(saved);
    game.Wait(1);
    while (Dialogs().IsAnyDialogOpen()) {
      // The list is read afresh on each pass, because closing one dialog can let another come up.
      Dialogs().GetAllDialogs().back()->HideImmediately(true);
      game.Wait(2);
    }
  }

  // Reads the location in the scene, which lags behind currentLocationId in the profile while a
  // transition is under way.
  static int ShownLocation() { return Locations().CurrentLocation()->LocationSettings()->Id(); }
  size_t CountEvents(const std::string& name) { return game.Platform().analytics.Events(name).size(); }

  // Buys the first object on offer, and sits through its build and its conversation.
  void BuildNext() {
    const Ref<LocationObject> object = Locations().CurrentLocation()->GetLocationObjectsReadyForBuild().at(0);
    DragToBuild(game, object->GetName());
    // The build has to be seen to begin, or the next wait would take the moment before it for its
    // end.
    game.WaitUntil([] { return Locations().BuildObjectNow(); });
    // A build without a conversation ends by itself, while one with a conversation stays
    // unfinished until that is skipped. Whichever comes first ends the wait, and the check below
    // tells the two apart.
    game.WaitUntil([] { return !Locations().BuildObjectNow() || Dialogs().IsHaveDialog(TypeDialog::PersonsDialog); });
    if (Locations().BuildObjectNow()) SkipConversation(game);
  }
};

TEST_F(CastlePlay, TooFewStarsBringThePromptToPlay) {
  // The path costs five stars: four bring the prompt here, and five are enough in
  // ABuildCanBeSkipped.
  Start({.stars = 4});
  DragToBuild(game, "path");
  WaitForDialog(game, TypeDialog::PlayToBuildLocation);
  EXPECT_EQ(Player().countStar, 4);
  EXPECT_FALSE(Player().IsHaveFlag("location_1_path"));
  EXPECT_FALSE(BuilderOf("path")->IsShown());

  game.Wait(2);
  game.Tap(kZero);
  support::OpenBuilder(game, "path");
}

TEST_F(CastlePlay, ABuildIsPaidPlayedTalkedAboutAndKept) {
  Start({.level = 103, .stars = 25});
  DragToBuild(game, "gate");
  // Stars and level change when the build starts, before its conversation: 25 - 25 = 0 and 103 + 1
  // = 104. A quit in mid-build therefore finds the object already paid for and counted.
  EXPECT_EQ(Player().countStar, 0);
  EXPECT_EQ(Player().userLevel, 104);

  SkipConversation(game);
  EXPECT_EQ(CountEvents("start_building"), 1u);
  EXPECT_EQ(CountEvents("end_building"), 1u);
  EXPECT_EQ(Player().GetFlagString("after_1_gate"), "shown");
  game.Wait(1.5);
  EXPECT_FALSE(BuilderOf("gate"));
  EXPECT_TRUE(BuilderOf("lanterns")->IsShown() && BuilderOf("kennel")->IsShown());
  EXPECT_TRUE(CastleHud().IsTopHudShown() && CastleHud().IsBottomHudShown());

  game.Relaunch();
  EXPECT_TRUE(game.IsVisible("gate/Built"));
  EXPECT_FALSE(game.IsVisible("gate/Ruin"));
  EXPECT_TRUE(BuilderOf("kennel")->IsShown());
}

TEST_F(CastlePlay, ABuildCanBeSkipped) {
  Start({.stars = 5});
  DragToBuild(game, "path");
  game.WaitUntil([] { return Locations().BuildObjectNow(); });
  game.Wait(0.3);
  game.Tap("SkipBuildButton");
  game.Wait(0.5);
  EXPECT_FALSE(Locations().BuildObjectNow());
  EXPECT_EQ(CountEvents("skip_building"), 1u);
}

TEST_F(CastlePlay, QuittingInMidBuildKeepsTheBuildingAndDropsItsConversation) {
  Start({.level = 103, .stars = 30});
  DragToBuild(game, "gate");
  game.WaitUntil([] { return Locations().BuildObjectNow(); });
  game.Relaunch(3);
  // 30 - 25 = 5: the relaunch neither gives the stars back nor takes them twice.
  EXPECT_EQ(Player().countStar, 5);
  EXPECT_TRUE(game.IsVisible("gate/Built"));
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  support::OpenBuilder(game, "kennel");
}

// Neither a building's conversation after its build nor a person's own may hold the castle up when it cannot open.
TEST_F(CastlePlay, ABuildEndsWhenItsConversationCannotOpen) {
  const struct {
    int level;
    const char* object;
    const char* next;
  } cases[] = {{101, "personobject_2", "drawbridge"}, {103, "gate", "kennel"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.object);
    Start({.level = each.level, .stars = 25});
    // The replaced file still parses but holds no dialog, so opening the conversation fails while
    // the build is waiting for it.
    Assets::AddFile("Dialogs/PersonsDialog.xml", R"(<Object name="Broken"/>)");
    DragToBuild(game, each.object);
    game.Wait(5);
    EXPECT_FALSE(Locations().BuildObjectNow());
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("PersonsDialog")));
    EXPECT_TRUE(Player().IsHaveFlag(fmt::format("location_1_{}", each.object)));
    support::OpenBuilder(game, each.next);
    EXPECT_TRUE(CastleHud().IsBottomHudShown());
    game.Quit();
  }
}

TEST_F(CastlePlay, ANewChapterSendsANoteOnceTheInterfaceIsBack) {
  Start({.level = 110, .stars = kPlentyOfStars});
  DragToBuild(game, "moat");
  game.WaitUntil([] { return Locations().BuildObjectNow(); });
  SkipConversation(game);
  game.WaitUntil([&] { return game.IsVisible("Note/Page"); }, 2);
  const Ref<SceneObject> page = game.Get("Note/Page");
  // The page starts in the lower half and flies upwards. The two heights, taken 1.9 seconds apart,
  // show the movement.
  EXPECT_LT(page->WorldPosition().y, 0);
  game.Wait(1.9);
  EXPECT_GT(page->WorldPosition().y, 500);
  // A Ref tests false once its object is destroyed, so this waits for the note to clean up after
  // itself.
  game.WaitUntil([&] { return !page; }, 2);
}

TEST_F(CastlePlay, FinishingTheFirstLocationPaysItsGiftsAndLeadsToTheSecond) {
  Start({.stars = kPlentyOfStars});
  std::vector<int> chestBuilds;
  for (int builds = 1; builds <= 20; ++builds) {
    BuildNext();
    if (!Dialogs().IsHaveDialog(TypeDialog::ChestReward)) continue;
    chestBuilds.push_back(builds);
    CollectChest(game);
    // The second chest is followed by a request for a rating, which has to be closed before the
    // next object can be dragged.
    if (builds == 14) {
      WaitForDialog(game, TypeDialog::Rate);
      game.Tap("CloseButton");
    }
  }
  EXPECT_THAT(chestBuilds, testing::ElementsAre(7, 14, 20));
  // The last chest alone holds 10 crystals, as the test that quits at it shows, so the first two
  // bring the other 5.
  EXPECT_EQ(Player().countCrystals, 15);
  EXPECT_EQ(Player().currentLocationId, 2);
  game.WaitUntil([] { return App().MainScene()->GlobalRadialFade->IsEnable(); }, 3);
  EXPECT_EQ(ShownLocation(), 1) << "the finished location stays until the curtain has closed";

  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::NewLocation); });
  EXPECT_EQ(ShownLocation(), 2);
  // Building all twenty objects gives 100 + 20 = 120. The level becomes 200, the second location
  // with nothing built, after the greeting has been talked through.
  EXPECT_EQ(Player().userLevel, 120);
  SkipConversation(game);
  EXPECT_EQ(Player().userLevel, 200);
  EXPECT_TRUE(Player().IsHaveFlag("location_1_completed"));
  // The flags of single objects go when a location is finished, and one flag for the whole
  // location takes their place.
  EXPECT_FALSE(Player().IsHaveFlag("location_1_gate"));
  support::OpenBuilder(game, "floor");
}

TEST_F(CastlePlay, ALocationWithoutAGreetingOpensWithoutATitleAndWithItsBuilders) {
  Start({.level = 119, .stars = kPlentyOfStars});
  const std::string file = "Locations/Location_02/Location_02.json";
  std::ifstream in(Runtime::Current().Options().assetFolder + "/" + file);
  std::string settings, line;
  while (std::getline(in, line)) {
    // Dropping whole lines works because the settings keep this key and its value on one line.
    if (line.find("_personsDialogAfterTransition") == std::string::npos) settings += line + "\n";
  }
  // Guards the test itself: a file that could not be read would leave the text empty, and the game
  // would get settings with nothing in them.
  ASSERT_NE(settings.find("\"_id\": 2"), std::string::npos);
  Assets::AddFile(file, settings);

  BuildNext();
  CollectChest(game);
  game.WaitUntil([] { return ShownLocation() == 2; }, 5);
  // Leaves time for a title or greeting to open by mistake before the check that none did.
  game.Wait(4);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_TRUE(CastleHud().IsTopHudShown() && CastleHud().IsBottomHudShown());
  support::OpenBuilder(game, "floor");
}

TEST_F(CastlePlay, QuittingAtTheFinalChestPaysOnceAndGoesOnInTheNextLocation) {
  Start({.level = 119, .stars = kPlentyOfStars});
  BuildNext();
  WaitForDialog(game, TypeDialog::ChestReward);
  // The game ends with the chest on screen and not yet collected, so the next launch has to finish
  // the move without paying again.
  game.Relaunch();
  EXPECT_EQ(ShownLocation(), 2);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::NewLocation));
  SkipConversation(game);
  EXPECT_EQ(Player().userLevel, 200);
  EXPECT_EQ(Player().countCrystals, 10);
}

TEST_F(CastlePlay, TheLastLocationEndsWithComingSoonOnce) {
  constexpr int kLast = shell::GameSettings::GetMaxLocationId();
  // Assets can be read once a game is running, so a blank one is launched to count the objects and
  // is quit before the real start.
  game.LaunchBlank();
  const auto last = Assets::Load<LocationSettings>(LocationSettings::PathOf(kLast));
  ASSERT_TRUE(last);
  // One object short of complete. A location with 20 objects and the id 1 would give 100 * 1 + 20
  // - 1 = 119.
  const int level = 100 * kLast + static_cast<int>(last->GetLocationObjectsSettings().size()) - 1;
  game.Quit();

  Start({.level = level, .stars = kPlentyOfStars});
  BuildNext();
  CollectChest(game);
  WaitForDialog(game, TypeDialog::ComingSoon);
  EXPECT_EQ(Player().currentLocationId, kLast);

  game.Relaunch(4);
  EXPECT_EQ(ShownLocation(), kLast);
  // Progress is a share, and 1 means that everything is built. The launch must not take that for a
  // fresh finish and bring the chest or the notice again.
  EXPECT_EQ(Locations().GetProgressBuiltObjectsInLocation(), 1);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::ComingSoon) || Dialogs().IsHaveDialog(TypeDialog::ChestReward));
}

}  // namespace
}  // namespace game::castle
