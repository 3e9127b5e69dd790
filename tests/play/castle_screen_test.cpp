/*
 * Checks two things the castle screen does around its interface: finding a place for a builder
 * near a wished point, and sending a note to the castle icon when a chapter begins. The placement
 * tests ask for points far outside the screen, so that the result shows which edge stopped the
 * builder. They compare world rectangles while the castle is in view, and local positions once the
 * screen has moved away.
 */
#include "game/castle/builders/builder_object.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game {
namespace {

using shell::ScreensController;

// The distance a builder keeps from the edge of its layer where no group of controls stands in the
// way.
constexpr float kMargin = 50;

class CastleScreen : public support::GameTest {
 protected:
  static shell::MainScreen& Screen() { return *App().MainScene()->MainScreen; }

  // As tall as a few event buttons make them, until the next layout.
  static void TallSideGroups() {
    for (const Ref<SceneObject>& group : {CastleHud().LeftHud(), CastleHud().RightHud()}) group->SetSize({216, 600});
  }

  // Where the castle screen puts the builder that is asked to stand at `desired` (world), as a rectangle in world
  // space.
  static Rect Placed(Ref<castle::BuilderObject> builder, Vec2 desired) {
    // The wish is in world space but the answer is local to the builder's parent, so it is applied
    // as a local position and then read back in world space.
    builder->Node().SetLocalPosition(Screen().GetSafePositionForBuilder(builder, desired));
    return builder->Node().WorldRect();
  }
};

TEST_F(CastleScreen, ABuilderStaysOnTheScreenAndClearOfTheInterface) {
  Start();
  const Ref<castle::BuilderObject> builder = game.Find<castle::BuilderObject>();
  ASSERT_TRUE(builder);
  const Rect layer = builder->Node().Parent()->WorldRect();
  TallSideGroups();
  const Rect left = CastleHud().LeftHud()->WorldRect();
  const Rect right = CastleHud().RightHud()->WorldRect();
  const Rect bottom = CastleHud().BottomHud()->WorldRect();
  // Half the height of the left group, so that a builder wished here has to stop at the group and
  // not at the layer's margin.
  const float besideSideGroups = (left.min.y + left.max.y) / 2;

  const Rect atLeftGroup = Placed(builder, {-5000, besideSideGroups});
  EXPECT_NEAR(atLeftGroup.min.x, left.max.x, 0.5f);
  EXPECT_NEAR(atLeftGroup.Center().y, besideSideGroups, 0.5f);

  const Rect atRightGroup = Placed(builder, {5000, besideSideGroups});
  EXPECT_NEAR(atRightGroup.max.x, right.min.x, 0.5f);

  // Both directions are limited at once. This low the side group is no longer beside the builder,
  // so the margin holds on the left and the bottom group below.
  const Rect atBottomLeft = Placed(builder, {-5000, -5000});
  EXPECT_NEAR(atBottomLeft.min.x, layer.min.x + kMargin, 0.5f);
  EXPECT_NEAR(atBottomLeft.min.y, bottom.max.y, 0.5f);

  const Rect atTop = Placed(builder, {0, 5000});
  EXPECT_NEAR(atTop.max.y, layer.max.y - kMargin, 0.5f);

  const Vec2 middle = layer.Center();
  // A wish that nothing obstructs must come back unchanged.
  EXPECT_LT(Distance(Placed(builder, middle).Center(), middle), 0.5f);
}

TEST_F(CastleScreen, ABuilderIsPlacedAsIfTheCastleWereInViewWhileTheBoardIs) {
  Start();
  const Ref<castle::BuilderObject> builder = game.Find<castle::BuilderObject>();
  ASSERT_TRUE(builder);
  TallSideGroups();
  const Vec2 screen = Screen().Node().WorldPosition();
  const std::vector<Vec2> wishes{{-5000, 400}, {5000, 400}, {-5000, -5000}, {0, 5000}};
  std::vector<Vec2> inView;
  // The positions are local, so they can still be compared after the whole screen has moved.
  for (const Vec2 wish : wishes) inView.push_back(Screen().GetSafePositionForBuilder(builder, wish));

  App().MainScene()->ScreensController->ChangeScreenById(ScreensController::kBoardScreen, true, false);
  game.Wait(1);
  const Vec2 away = Screen().Node().WorldPosition() - screen;
  // Unless the screen has really moved, the comparison below would prove nothing.
  ASSERT_GT(std::abs(away.x), 500);
  // The second on the board may have brought a new layout, so the sizes are set again to match
  // those of the first measurement.
  TallSideGroups();
  for (size_t i = 0; i < wishes.size(); ++i) {
    EXPECT_LT(Distance(Screen().GetSafePositionForBuilder(builder, wishes[i]), inView[i]), 0.5f) << i;
  }
  // Asking for a place must not leave the screen shifted, even if the answer is worked out as
  // though the castle were in view.
  EXPECT_EQ(Screen().Node().WorldPosition(), screen + away);
}

TEST_F(CastleScreen, ANewChapterSendsANoteToTheCastleIconOnceNoDialogIsInTheWay) {
  Start({.level = 110});
  Dialogs().OpenExitDialog();
  game.WaitFor("StayButton");
  Player().SetUserLevel(111);
  game.Wait(2);
  // Two seconds are enough to show that the note is held back by the dialog and not merely slow to
  // come.
  EXPECT_FALSE(game.IsVisible("Note(Clone)"));

  game.Tap("StayButton");
  const Ref<SceneObject> note = game.WaitFor("Note(Clone)");
  const Ref<SceneObject> icon = CastleHud().LocationProgressPanel()->CastleIcon();
  EXPECT_EQ(note->Parent(), icon);
  // The note needs about this long to reach the icon, and after two more seconds it must have
  // removed itself.
  game.Wait(2.2);
  EXPECT_LT(Distance(note->WorldPosition(), icon->WorldPosition()), 1);
  game.Wait(2);
  EXPECT_FALSE(note);

  // This level does not begin a chapter, so a rise in level alone must not send a note.
  Player().SetUserLevel(112);
  game.Wait(3);
  EXPECT_FALSE(game.IsVisible("Note(Clone)"));
}

}  // namespace
}  // namespace game
