/*
 * Plays the castle's builders through the running game: each test starts a profile at some level
 * or star count, then taps, drags and steps frames and reads the result back from the builder and
 * the player. Opening, closing and buying go through simulated input, because the rules under test
 * depend on where the finger is and on what is already open. Time moves only when the harness
 * steps or waits, so a check straight after a tap sees the state before any animation has run on.
 * One plain test pins down the angle helper without starting the game.
 */
#include "game/castle/builders/builder_object.h"

#include "engine/animation/particle_system.h"
#include "engine/ui/controls/button.h"
#include "game/castle/builders/description_panel.h"
#include "game/castle/builders/direction_arrow.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/ui/effects/fade.h"

namespace game::castle {
namespace {

using support::BuilderOf;
using support::OpenBuilder;

// A tap here counts as a tap outside the open builder.
constexpr Vec2 kEmptySky{0, 560};

class BuilderTest : public support::GameTest {};

// The first point is the origin and the second the target, and the angle is in degrees. From (1,
// 1) to (0, 0) the direction is down and to the left, hence -45. Two equal points have no
// direction and give 0.
TEST(AngleFromDown, IsPositiveToTheRight) {
  EXPECT_FLOAT_EQ(AngleFromDown(kZero, kDown), 0);
  EXPECT_FLOAT_EQ(AngleFromDown(kZero, kRight), 90);
  EXPECT_FLOAT_EQ(AngleFromDown(kZero, kUp), 180);
  EXPECT_FLOAT_EQ(AngleFromDown(kOne, kZero), -45);
  EXPECT_FLOAT_EQ(AngleFromDown(kOne, kOne), 0);
}

TEST_F(BuilderTest, TheRingFollowsTheStarsAndClosesOnlyAtTheFullPrice) {
  Start({.level = 103});
  const Ref<BuilderObject> builder = BuilderOf("gate");
  const Ref<ParticleSystem> glow = builder->Node().GetInChildren<ParticleSystem>();
  // The price is 25, so 10 stars fill 0.4 of the ring. 24 stars would be 0.96 but are held at 0.9,
  // which keeps a visible gap until the item can be paid for. 90 stars stop at 1, and the last
  // pair goes back down to 5 to show that the ring opens again and the glow ends.
  for (const auto& [stars, progress] : {std::pair{0, 0.f}, {10, 0.4f}, {24, 0.9f}, {25, 1.f}, {90, 1.f}, {5, 0.2f}}) {
    Player().SetCountStar(stars, true);
    EXPECT_FLOAT_EQ(builder->GetProgress(), progress) << stars;
    EXPECT_EQ(glow->IsEmitting(), progress == 1) << stars;
  }
}

TEST_F(BuilderTest, OpeningOneHidesTheOtherUntilATapOutside) {
  Start({.level = 104});
  const Ref<BuilderObject> kennel = OpenBuilder(game, "kennel");
  int countCloses = 0;
  kennel->OnClose.Add(Unowned([&] { ++countCloses; }));
  EXPECT_EQ(game.TextOf("Price"), "34");
  EXPECT_FALSE(BuilderOf("lanterns")->IsShown());

  game.Tap(kEmptySky);
  EXPECT_FALSE(kennel->IsOpen());
  EXPECT_TRUE(BuilderOf("lanterns")->IsShown());
  // The tap has closed the builder already, so this second close must not raise OnClose again.
  kennel->Close(true);
  EXPECT_EQ(countCloses, 1);
}

TEST_F(BuilderTest, AClosingButtonShrinksStraightBackToItsSize) {
  Start({.level = 104});
  const Ref<BuilderObject> kennel = OpenBuilder(game, "kennel");
  const SceneObject& button = kennel->Button()->Node();
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1.2f);
  game.Tap(kEmptySky);
  // The step sits in the loop's increment, so the scale is read once before the first frame moves.
  // A spring that dipped below 1 on its way from 1.2 would fail at the frame where it did.
  for (int frame = 0; frame < 60; ++frame, game.Step()) ASSERT_GE(button.LocalScale().x, 1) << frame;
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

TEST_F(BuilderTest, AHiddenBuilderDoesNotPopUpWhenHiddenAgain) {
  Start();
  const Ref<BuilderObject> builder = BuilderOf("path");
  builder->Hide(false);
  // The button is at zero scale by now. A hide animation that began from full size would show up
  // in the loop as a frame with another scale.
  builder->Hide(true);
  for (int frame = 0; frame < 60; ++frame, game.Step()) ASSERT_EQ(builder->Button()->Node().LocalScale(), kZero);
}

TEST_F(BuilderTest, ADropOnTheRimMissesAndTheItemGoesBack) {
  Start({.stars = 5});
  const Ref<BuilderObject> builder = OpenBuilder(game, "path");
  const Ref<DragTarget> target = builder->DragTarget();
  // The middle of the target's lower edge. The two drops land one unit below it and one unit above
  // it, so they pin the edge from both sides.
  const Vec2 rim = target->Node().WorldPosition() + kDown * target->Size() / 2;

  game.Drag(builder->DragObject(), rim + kDown);
  // Long enough for the item to travel back to its starting place.
  game.Wait(0.3);
  EXPECT_TRUE(builder->IsOpen());
  EXPECT_EQ(builder->DragObject()->Node().LocalPosition(), builder->DragObject()->InitPosition());
  EXPECT_EQ(Player().countStar, 5);

  // One unit inside counts as a hit: the five stars are spent and the item can no longer be
  // dragged.
  game.Drag(builder->DragObject(), rim + kUp);
  EXPECT_EQ(Player().countStar, 0);
  EXPECT_TRUE(builder->LockDrag);
}

TEST_F(BuilderTest, ADragThatGoesTooFarEndsAndForgivesOneTapOutside) {
  Start({.stars = 5});
  const Ref<BuilderObject> builder = OpenBuilder(game, "path");
  game.Press(builder->DragObject());
  // This is far enough to end the drag although the finger is still down. Coming back over the
  // target must not revive it, so the release buys nothing.
  game.MoveTo(builder->DragObject()->Node().WorldPosition() + kDown * 1010, 0.3);
  game.MoveTo(builder->DragTarget(), 0.3);
  game.Release();
  EXPECT_EQ(Player().countStar, 5);

  // The first tap outside after such a drag is let pass, and only the second closes the builder.
  game.Tap(kEmptySky);
  EXPECT_TRUE(builder->IsOpen());
  game.Tap(kEmptySky);
  EXPECT_FALSE(builder->IsOpen());
}

TEST_F(BuilderTest, ADragThatIsCutShortBuysNothing) {
  Start({.stars = 5});
  const Ref<BuilderObject> builder = OpenBuilder(game, "path");
  game.Press(builder->DragObject());
  game.MoveTo(builder->DragTarget(), 0.3);
  // The builder closes while the finger still holds the item over the target, where a release
  // would otherwise pay for it.
  Locations().CloseAllBuilderObjects();
  game.Wait(0.3);
  game.Release();
  EXPECT_EQ(Player().countStar, 5);
  EXPECT_EQ(builder->DragObject()->Node().LocalPosition(), builder->DragObject()->InitPosition());
}

TEST_F(BuilderTest, APersonsBuilderDimsTheCastleWhileItIsOpen) {
  Start({.level = 101});
  OpenBuilder(game, "personobject_2");
  EXPECT_TRUE(game.ShowsText("Osbert"));
  EXPECT_TRUE(Locations().Fade()->IsEnable());
  game.Tap(kEmptySky);
  // The dimming fades out, so it still counts as enabled for a while after the tap.
  game.Wait(0.6);
  EXPECT_FALSE(Locations().Fade()->IsEnable());
}

TEST_F(BuilderTest, WhereverItIsAskedForItStaysOnTheScreenAndClearOfTheInterface) {
  Start();
  const Ref<BuilderObject> builder = BuilderOf("path");
  const Rect screen{{-490, -974}, {490, 974}};
  std::vector<Rect> groups;
  for (const auto& group :
       {CastleHud().LeftHudObjectInfo(), CastleHud().RightHudObjectInfo(), CastleHud().BottomHudObjectInfo()}) {
    groups.push_back(group.GameObject()->WorldRect());
  }

  // Every point lies beyond the screen rectangle on at least one axis, so the builder has to be
  // moved each time. The points at height 300 are off to the side only.
  for (const Vec2 corner : {Vec2{-760, -1020}, {760, -1020}, {-760, 300}, {760, 300}, {-760, 1020}, {760, 1020}}) {
    SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
    App().MainScene()->MainScreen->AddBuilderObjects(builder, corner);
    const Rect place = builder->Node().WorldRect();
    EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max));
    for (const Rect& group : groups) EXPECT_FALSE(place.Overlaps(group));

    // The panel has to stay on the screen but, unlike the builder itself, may cover the interface.
    // Closing without the animation lets the next corner start from a closed builder.
    builder->Open(false);
    const Rect panel = builder->Node().GetInChildren<DescriptionPanel>()->Node().WorldRect();
    EXPECT_TRUE(screen.Contains(panel.min) && screen.Contains(panel.max));
    builder->Close(false);
  }
}

}  // namespace
}  // namespace game::castle
