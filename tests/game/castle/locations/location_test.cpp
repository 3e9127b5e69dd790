/*
 * Follows a location through its life in the running castle: loading behind a curtain, panning,
 * building, and being replaced or missing. Some tests use the shipped locations, others put small
 * animators, objects and settings into the asset store so that a single building can be driven by
 * hand. References here do not keep their objects alive and turn false when the object goes, which
 * is how the tests see that something was released. Building tests first wait until a build is
 * under way, and the rest of their timing counts from there.
 */
#include "game/castle/locations/location.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/castle/locations/build_object.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/ui/effects/radial_fade.h"

namespace game::castle {
namespace {

using support::BuilderOf;
using testing::ElementsAre;

class LocationTest : public support::GameTest {
 protected:
  // The animator's current state tells the look of a building: "no_build_stay" before the build,
  // "build" while it runs and "build_stay" after it.
  static std::string StayOf(const Location& location, std::string_view building) {
    return location.Node().FindDescendant(building)->Get<Animator>()->CurrentState();
  }
};

TEST_F(LocationTest, ASmoothLoadSwapsThePictureBehindTheCurtainAndForgetsTheOldBuilds) {
  Start({.level = 302, .flags = {"location_3_kept"}});
  const Ref<Location> old = Locations().CurrentLocation();
  const Ref<LocationSettings> stables = old->LocationSettings();
  const Ref<BuilderObject> oldBuilder = old->GetAllBuilderObjects().at(0);
  bool wasCovered = false;
  Locations().LoadLocation(4, true, 1, Unowned([&] {
                             // When the callback runs, the curtain must still cover the screen
                             // while the load already counts as finished.
                             wasCovered = App().MainScene()->GlobalRadialFade->IsEnable();
                             EXPECT_FALSE(Locations().IsLoadLocation());
                           }));

  // At 1.4 seconds the old picture is still there and the load is going on. By 1.7 seconds the
  // swap must be over, with the old location and its builder destroyed.
  game.Wait(1.4);
  EXPECT_TRUE(old && Locations().IsLoadLocation());
  game.Wait(0.3);
  EXPECT_TRUE(wasCovered);
  EXPECT_FALSE(old || oldBuilder);
  EXPECT_EQ(Locations().CurrentLocation()->LocationSettings()->Id(), 4);
  // The settings outlive the picture, so their record of builds has to be cleared when the
  // location goes. The flag in the profile stays, and the builds can be read from it again.
  EXPECT_TRUE(stables->GetBuiltLocationObjectsSettings().empty());
  EXPECT_TRUE(Player().IsHaveFlag("location_3_kept"));
  EXPECT_FALSE(
      BuilderOf(Locations().CurrentLocation()->GetLocationObjectsAvailableForBuild().at(0)->GetName())->IsShown())
      << "builders wait for the location's first conversation";
}

// The store lets go of a location's template with its last copy, and of no other.
TEST_F(LocationTest, AReplacedLocationLetsItsTemplateGoWhileTheShownOneKeepsIts) {
  Start({.level = 302});
  const Ref<Location> stables = LocationsController::GetLocationPrefab(3);
  Locations().LoadLocation(4, false);
  const Ref<Location> shown = LocationsController::GetLocationPrefab(4);
  // Gives the replaced copy time to be destroyed, since its template may go only after that.
  game.Step(2);
  EXPECT_FALSE(stables);
  ASSERT_TRUE(shown) << "a copy of it is on the screen";

  // Even an explicit clean-up must leave this template alone while its copy is in use.
  Assets::UnloadUnused();
  game.Step(2);
  EXPECT_TRUE(shown);
  Locations().LoadLocation(3, false);
  game.Step(2);
  EXPECT_FALSE(shown);
}

TEST_F(LocationTest, WithoutItsAssetsThereIsNoLocationAndQueriesGiveTheirDefaults) {
  Start();
  Locations().LoadLocation(17, false);
  EXPECT_EQ(game.TakeErrors().size(), 2u);
  Locations().SpeedUpBuild();
  // With no location on the screen the queries must still answer: no objects, and no opening left
  // unfinished.
  EXPECT_EQ(Locations().GetCountObjectsInLocation(), 0);
  EXPECT_TRUE(Locations().CheckAllBuilderObjectOpenComplete());
  EXPECT_EQ(game.TakeErrors().size(), 2u);
}

TEST_F(LocationTest, ThePicturePansWithTheScreenAndRestsWhileTheBoardIsUp) {
  Start({.level = 104});
  const Ref<Location> location = Locations().CurrentLocation();
  const Vec2 builderPlace = BuilderOf("kennel")->Node().WorldPosition();
  const auto goTo = [&](int screen) {
    App().MainScene()->ScreensController->ChangeScreenById(screen, true, true);
    // Gives the change of screen time to finish before anything is measured.
    game.Wait(2);
  };

  goTo(shell::ScreensController::kBoardScreen);
  EXPECT_FALSE(location->Node().IsActive());
  // The picture is 1536 wide and the screen 1080, which leaves 456 to spare. Half of that, 228, is
  // how far the picture has shifted to the left when the board is up.
  EXPECT_EQ(location->Node().LocalPosition().x, -(1536 - 1080) / 2);

  goTo(shell::ScreensController::kCastleScreen);
  EXPECT_EQ(location->Node().LocalPosition(), kZero);
  EXPECT_TRUE(BuilderOf("kennel")->IsShown());
  // The builder has to travel with the picture and come back to where it was, apart from float
  // error.
  EXPECT_LT(Distance(BuilderOf("kennel")->Node().WorldPosition(), builderPlace), 0.1f);
  // The picture was switched off while the board was up, so the looks of its buildings have to be
  // right again once it returns.
  EXPECT_EQ(StayOf(*location, "gate"), "build_stay");
  EXPECT_EQ(StayOf(*location, "well"), "no_build_stay");
}

TEST_F(LocationTest, APreviewReplaysTheBuildingsInOrderAndLeavesTheProfileAlone) {
  Start({.level = 200});
  const Ref<Location> preview = Instantiate(LocationsController::GetLocationPrefab(1));
  // The layer and order given here end up on the preview's canvas, so that it can be drawn among
  // the dialogs.
  preview->InitView(1, "Dialogs", 100);
  EXPECT_EQ(preview->Node().Get<Canvas>()->Layer(), "Dialogs");
  EXPECT_EQ(preview->Node().Get<Canvas>()->Order(), 100);

  preview->ViewBuild();
  std::vector<std::string> built;
  game.WaitUntil([&] {
    for (const Ref<BuildObject>& building : preview->Node().GetAllInChildren<BuildObject>()) {
      const std::string name = building->GetName();
      // The condition is polled many times during one build, so a name is noted only when first
      // seen. The list therefore keeps the order in which the builds began. Persons are not in it,
      // because only buildings are searched.
      if (StayOf(*preview, name) == "build" && std::ranges::count(built, name) == 0) built.push_back(name);
    }
    return built.size() == 4;
  });
  EXPECT_THAT(built, ElementsAre("path", "drawbridge", "gate", "lanterns"));
  // The four noted builds are not the end: the replay must go on until the banners stand finished
  // too.
  game.WaitUntil([&] { return StayOf(*preview, "banners") == "build_stay"; });
  EXPECT_TRUE(preview->GetAllBuilderObjects().empty());
  EXPECT_FALSE(Player().IsHaveFlag("location_1_path"));
}

TEST_F(LocationTest, ASpecialStayReplacesTheBuiltLookButForTheMantleTheRuin) {
  Start();
  Assets::AddFile("Test/Poses.json", R"({"$type": "AnimatorController", "default": "no_build_stay", "clips": {
      "no_build_stay": {"length": 1}, "build_stay": {"length": 1}, "draped": {"length": 1}}})");
  Assets::AddFile("Test/Thing.xml", R"(<Object name="Thing"><Animator controller="Test/Poses"/>
      <BuildObject><_specialActions><Item actionName="drape"><onTriggerAction>
        <Item target="#." operation="SetSpecialStay" argument="draped"/>
      </onTriggerAction></Item></_specialActions></BuildObject></Object>)");
  // Both buildings get the same object and the same settings apart from the name, so any
  // difference between them comes from the name alone.
  for (const std::string name : {"mantle", "statue"}) {
    Assets::AddFile("Test/" + name + ".json", R"({"$type": "BuildObjectSettings",
        "parentLocationSettings": "Locations/Location_01/Location_01"})");
  }

  // Before the special action, after it, and once built.
  const auto stays = [&](const std::string& name) {
    const Ref<BuildObject> building = Assets::Instantiate<BuildObject>("Test/Thing");
    std::vector<std::string> seen;
    // The look is read after a step, which gives the animator a frame to take up the state it was
    // told to enter.
    const auto look = [&] {
      building->UpdateAnimationStay();
      game.Step();
      seen.push_back(building->Node().Get<Animator>()->CurrentState());
    };
    building->Init(Locations().CurrentLocation(), Assets::Load<BuildObjectSettings>("Test/" + name));
    look();
    // Fires the action declared in the object's XML, which sets "draped" as the special stay.
    building->LaunchSpecialActionsOnTrigger("drape");
    look();
    building->ForceBuild();
    look();
    return seen;
  };
  // For an ordinary building the special stay waits until it is built and then replaces the
  // finished look. For the mantle it replaces the ruin at once, and the finished look stays the
  // usual one.
  EXPECT_THAT(stays("statue"), ElementsAre("no_build_stay", "no_build_stay", "draped"));
  EXPECT_THAT(stays("mantle"), ElementsAre("no_build_stay", "draped", "build_stay"));
}

TEST_F(LocationTest, AFinishedBuildingSparklesAndSoundsOnceForEachTaggedPartButNotInAPreview) {
  Start();
  Assets::AddFile("Test/Poses.json", R"({"$type": "AnimatorController", "default": "no_build_stay", "clips": {
      "no_build_stay": {"length": 1}, "build_stay": {"length": 1}}})");
  // The tower is tagged and sits inside the tagged wall, so it must get particles of its own in
  // addition to the wall's. The yard has no tag and must get none.
  Assets::AddFile("Test/Sparkly.xml", R"(<Object name="Sparkly"><Animator controller="Test/Poses"/><BuildObject/>
      <Object name="Wall" tag="NeedBuildParticles"><Image sprite="icon_star"/>
        <Object name="Tower" tag="NeedBuildParticles"/></Object>
      <Object name="Yard"/></Object>)");
  Assets::AddFile("Test/statue.json", R"({"$type": "BuildObjectSettings",
      "parentLocationSettings": "Locations/Location_01/Location_01"})");
  const auto sparkle = [&](bool viewMode) {
    const Ref<BuildObject> building = Assets::Instantiate<BuildObject>("Test/Sparkly");
    const auto settings = Assets::Load<BuildObjectSettings>("Test/statue");
    // The only difference between the two runs is how the building is initialised. The call for
    // the particles afterwards is the same, so the building itself has to know that it is in a
    // preview.
    viewMode ? building->InitView(Locations().CurrentLocation(), settings)
             : building->Init(Locations().CurrentLocation(), settings);
    building->AddBuildCompleteParticles();
    return building;
  };
  // Only the difference counts, since the same sound may have been played before. The preview runs
  // after this point, so a sound from it would spoil the total of 2.
  const int heardBefore = game.Platform().audio.Count("sounds/building_particles");

  const Ref<BuildObject> preview = sparkle(true);
  game.Step();
  EXPECT_TRUE(preview->Node().GetAllInChildren<ParticleSystem>().empty());

  const Ref<BuildObject> built = sparkle(false);
  game.Step();
  const auto glitter = built->Node().GetAllInChildren<ParticleSystem>();
  ASSERT_EQ(glitter.size(), 2u);
  EXPECT_TRUE(glitter[0]->IsEmitting() && glitter[1]->IsEmitting());
  EXPECT_FALSE(built->Node().FindDescendant("Yard")->GetInChildren<ParticleSystem>());
  EXPECT_EQ(game.Platform().audio.Count("sounds/building_particles") - heardBefore, 2);

  // The particles live for about five seconds: they are still there just before that time and gone
  // just after it.
  game.Wait(4.9);
  EXPECT_EQ(built->Node().GetAllInChildren<ParticleSystem>().size(), 2u);
  game.Wait(0.2);
  EXPECT_TRUE(built->Node().GetAllInChildren<ParticleSystem>().empty());
}

TEST_F(LocationTest, ABuildEndsAlthoughItsConversationWasSeenMeanwhile) {
  Start({.level = 103, .stars = 25});
  support::DragToBuild(game, "gate");
  game.WaitUntil([] { return Locations().BuildObjectNow(); });
  // The flag marks the conversation after this build as seen while the build still runs. The build
  // then has no conversation to wait for and must end by itself.
  Player().SetFlag("after_1_gate");
  std::string calls;
  Locations().AddOnAllActionAfterBuildComplete(Unowned([&] {
    calls += "a";
    // This action is added from inside another one that is just being called. It must run as well,
    // after the first, so the list of actions has to bear growing while it is worked through.
    Locations().AddOnAllActionAfterBuildComplete(Unowned([&] { calls += "b"; }));
  }));

  game.Wait(3);
  EXPECT_FALSE(Locations().BuildObjectNow());
  EXPECT_EQ(calls, "ab");
  EXPECT_TRUE(BuilderOf("kennel")->IsShown());
}

TEST_F(LocationTest, EachSkipQuartersWhatIsLeftOfABuild) {
  Start({.stars = 5});
  support::DragToBuild(game, "path");
  // A skip shortens a build in progress, so both must come after the build has begun.
  game.WaitUntil([] { return Locations().BuildObjectNow(); });
  const float length =
      Locations().CurrentLocation()->Node().FindDescendant("path")->Get<Animator>()->ClipLength("build");

  Locations().SpeedUpBuild();
  Locations().SpeedUpBuild();
  // Each skip leaves a quarter of the remaining time, so two leave a sixteenth: a clip of 1.6
  // seconds has 0.1 left. The build must still run 0.03 seconds before that moment and be over
  // 0.04 seconds after it.
  game.Wait(length / 16 - 0.03);
  EXPECT_TRUE(Locations().BuildObjectNow());
  game.Wait(0.07);
  EXPECT_FALSE(Locations().BuildObjectNow());
  // After a further full clip length the building must still have its finished look, so the
  // shortened build neither starts over nor stays in the "build" state.
  game.Wait(length);
  EXPECT_EQ(StayOf(*Locations().CurrentLocation(), "path"), "build_stay");
}

}  // namespace
}  // namespace game::castle
