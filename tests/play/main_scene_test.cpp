/*
 * Checks where the main scene puts a panel to hide it just off the screen, and when it agrees to
 * open the rating dialog.
 */
#include "game/shell/main_scene.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game {
namespace {

using MainScenePlay = support::GameTest;

TEST_F(MainScenePlay, APanelHidesJustBeyondTheEdgeItIsSentTo) {
  Start();
  shell::MainScene& scene = *App().MainScene();
  const Ref<SceneObject> parent = SceneObject::Create("Parent", scene.Canvas);
  // The shifted parent makes local and canvas positions differ, so a result worked out in the
  // wrong space would miss the edge.
  parent->SetLocalPosition({30, -40});
  const Ref<SceneObject> panel = SceneObject::Create("Panel", parent);
  panel->SetSize({200, 100});
  panel->SetLocalPosition({10, 20});
  const Rect screen = scene.Canvas->WorldRect();

  // Puts the panel back after measuring, so each direction starts from the same place.
  const auto hidden = [&](Vec2 direction) {
    panel->SetLocalPosition(scene.GetLocalPositionOffScreenByDirection(*panel, direction));
    const Rect rect = panel->WorldRect();
    panel->SetLocalPosition({10, 20});
    return rect;
  };
  EXPECT_NEAR(hidden(kLeft).max.x, screen.min.x, 0.01f);
  EXPECT_NEAR(hidden(kUp).min.y, screen.max.y, 0.01f);
  EXPECT_NEAR(hidden(kRight).min.x, screen.max.x, 0.01f);
  EXPECT_NEAR(hidden(kDown).max.y, screen.min.y, 0.01f);
  EXPECT_NEAR(hidden(kLeft).Center().y, panel->WorldRect().Center().y, 0.01f);
  // A diagonal is none of the four directions, so the panel stays where it is.
  EXPECT_EQ(hidden({1, 1}), panel->WorldRect());
}

TEST_F(MainScenePlay, ARatingIsAskedForOnceAndNeverOfThoseWhoHaveRated) {
  Start();
  shell::MainScene& scene = *App().MainScene();
  EXPECT_FALSE(scene.TryOpenRateDialog(0));

  // The dialog needs a pending request. A rating of 5 refuses it but leaves the request pending; a
  // rating of 0 counts as not rated, so the dialog opens and the request is used up.
  scene.NeedTryOpenRateDialog = true;
  Player().SetFlag("game_rating", 5);
  EXPECT_FALSE(scene.TryOpenRateDialog(0));
  EXPECT_TRUE(scene.NeedTryOpenRateDialog);

  Player().SetFlag("game_rating", 0);
  EXPECT_TRUE(scene.TryOpenRateDialog(0));
  EXPECT_FALSE(scene.NeedTryOpenRateDialog);
  game.WaitFor("Star5");
}

}  // namespace
}  // namespace game
