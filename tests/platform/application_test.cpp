/*
 * Plays whole runs through the harness and checks what reaches the saved preferences when a run
 * quits, loses the focus or is killed, and in which frame deferred calls arrive. The focus and
 * quit tests write without a flush, so they pass only if the application commits by itself. The
 * last test needs no run and covers the screen size alone.
 */
#include "platform/application.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "platform/later.h"
#include "support/harness.h"

namespace platform {
namespace {

using engine::SceneObject;
using engine::Unowned;

// Saves its object's name as it goes, without a flush.
class LastWords : public engine::Component {
  void WhenDestroyed() override {
    Preferences& preferences = Get().preferences;
    preferences.SetString("order", preferences.GetString("order") + " " + Node().Name());
  }
};

struct ApplicationTest : testing::Test {
  ApplicationTest() { game.LaunchBlank(); }

  void SaveWhenTheFocusGoes() {
    engine::Runtime::Current().OnFocusChanged.Add([](bool) { Get().preferences.SetString("order", "focus"); });
  }

  support::Harness game;
};

TEST_F(ApplicationTest, QuittingLosesTheFocusThenEndsTheControllerBeforeTheScene) {
  SaveWhenTheFocusGoes();
  SceneObject::Create("scene")->Add<LastWords>();
  engine::Scene::Current().KeepAcrossLoads(SceneObject::Create("controller")->Add<LastWords>()->Node());
  game.Quit();
  // The names are appended during destruction, so the final commit must come after the scene has
  // gone.
  EXPECT_EQ(game.SavedText("order"), "focus controller scene");
}

TEST_F(ApplicationTest, LosingTheFocusCommitsAtOnce) {
  SaveWhenTheFocusGoes();
  game.LoseFocus();
  EXPECT_EQ(game.SavedText("order"), "focus");
}

TEST_F(ApplicationTest, AKillKeepsWhatTheLastWholeFrameFlushed) {
  for (const char* text : {"committed", "too late"}) {
    // Ends the frame of the previous round's flush: the second step writes "committed", while the
    // frame of "too late" never ends.
    game.Step();
    Get().preferences.SetString("profile", text);
    Get().preferences.Flush();
  }
  game.Kill();
  game.LaunchBlank();
  EXPECT_EQ(Get().preferences.GetString("profile"), "committed");
}

TEST_F(ApplicationTest, EachAnswerTakesAFrameAndNoneReachesTheNextRun) {
  int answers = 0;
  const engine::Action count = Unowned([&answers] { ++answers; });
  // The first step runs the outer call, which only queues `count`; the second step runs that.
  Later(Unowned([count] { Later(count); }));
  game.Step();
  EXPECT_EQ(answers, 0);
  game.Step();
  EXPECT_EQ(answers, 1);

  Later(count);
  game.Relaunch();
  game.Step();
  EXPECT_EQ(answers, 1);
}

TEST(ScreenSize, FollowsTheWindowWithinItsLimits) {
  // The height is fixed at 2048: 2048 * 540 / 960 = 1152. A 300 wide window would give 640, raised
  // to 1080; 1920 by 1080 would give about 3641, cut to 1536.
  EXPECT_EQ(ScreenSizeForWindow(540, 960), (engine::Vec2{1152, 2048}));
  EXPECT_EQ(ScreenSizeForWindow(300, 960), (engine::Vec2{1080, 2048}));
  EXPECT_EQ(ScreenSizeForWindow(1920, 1080), (engine::Vec2{1536, 2048}));
}

}  // namespace
}  // namespace platform
