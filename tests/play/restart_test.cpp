/*
 * Checks that restarting the game inside the same process replaces what belongs to one run, keeps
 * what belongs to the process or the player, and leaves nothing behind twice. The scenes hold
 * references that turn false when their object is destroyed, and compare counts of objects, sounds
 * and calls before and after.
 */
#include "engine/audio/audio_clip.h"
#include "engine/core/census.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/game_test.h"
#include "game/tournaments/tournaments_controller.h"

namespace game {
namespace {

class Restart : public support::GameTest {
 protected:
  // Waits for the old controller to be destroyed, not for a fixed time, and then gives the new one
  // five seconds to start up.
  void RestartAndSettle() {
    const Ref<shell::MainController> old = App();
    App().RestartGame(true);
    game.WaitUntil([&] { return !old; });
    game.Wait(5);
  }

  int CountTracksPlaying() {
    // The list of played sounds also holds those already stopped, so they are left out.
    return static_cast<int>(std::ranges::count_if(game.Platform().audio.Played(), [](const auto& playing) {
      return !playing.wasStopped && playing.path.find("background_music") != std::string::npos;
    }));
  }
};

TEST_F(Restart, ReplacesTheServicesAndKeepsTheProgress) {
  Start({.stars = 1});
  const Ref<profile::User> user = Player();
  const Ref<shell::MainScene> scene = App().MainScene();
  const Ref<tournaments::TournamentsController> tournaments = tournaments::TournamentsController::Instance();
  Player().IncrementCountCrystals(7, true);

  RestartAndSettle();
  EXPECT_FALSE(user);
  EXPECT_FALSE(scene);
  // Unlike the user and the scene, the tournaments controller outlives the restart and must be the
  // very same object.
  EXPECT_EQ(tournaments::TournamentsController::Instance(), tournaments);
  EXPECT_TRUE(App().MainScene()->WasInitialize());
  EXPECT_EQ(Player().GetCountCrystals(), 7);
  // The restart counts as a launch of its own, in addition to the one in `Start`.
  EXPECT_EQ(Player().GetCountGameLaunches(), 2);
}

TEST_F(Restart, DoublesNothingAndLeaksNothing) {
  Start();
  // What lasts for the whole process must be there before counting.
  for (const char* track : {"1", "2", "3"})
    ASSERT_TRUE(AudioClip::Load(std::string("Music/background_music_") + track));
  RestartAndSettle();
  // The count is taken after a first restart, so that it describes a restarted game. Two more
  // restarts must then add nothing.
  const size_t countObjects = CountLiveObjects();
  RestartAndSettle();
  RestartAndSettle();
  EXPECT_EQ(CountLiveObjects(), countObjects);
  EXPECT_EQ(game.FindAll<shell::MainController>().size(), 1u);
  EXPECT_EQ(CountTracksPlaying(), 1);

  const double played = Player().GetPlayTimeFromStartGame();
  // Sixty frames make one second. If the old run were still being updated as well, the play time
  // would grow faster.
  game.Step(60);
  EXPECT_NEAR(Player().GetPlayTimeFromStartGame() - played, 1, 0.001);

  game.Step(2);
  const int saveId = tournaments::TournamentsController::Instance()->GetSaveId();
  // Losing focus saves once, raising the number by exactly one; a second handler left from an
  // earlier run would raise it again.
  game.LoseFocus();
  EXPECT_EQ(tournaments::TournamentsController::Instance()->GetSaveId(), saveId + 1);
}

TEST_F(Restart, FromTheOptionsLeavesOneOfEachSoundAndHandler) {
  Start();
  RestartAndSettle();
  RestartAndSettle();
  // Taken before the taps, since they destroy this controller and `App()` then gives another.
  const Ref<shell::MainController> old = App();
  game.Tap(game.WaitFor("OptionsButton"));
  game.Tap(game.WaitFor("RemoveSaveButton"));
  game.Tap(game.WaitFor("ConfirmButton"));
  game.WaitUntil([&] { return !old; });
  game.Wait(5);
  EXPECT_EQ(CountTracksPlaying(), 1);

  // A new player: the story opens, and its skip button is heard and obeyed once.
  const int clicks = game.Platform().audio.Count("sounds/button_click");
  game.Tap(game.WaitFor("CutScene/SkipButton"));
  game.Wait(0.5);
  EXPECT_EQ(game.Platform().audio.Count("sounds/button_click"), clicks + 1);
  EXPECT_EQ(game.FindAll<shell::MainController>().size(), 1u);
}

TEST_F(Restart, DropsWorkDeferredByFrames) {
  Start();
  std::vector<int> calls;
  // The callbacks have no owner whose end would cancel them, so it is the restart alone that must
  // drop the pending one. `calls` lives in the test and can be looked at afterwards.
  const auto note = [&calls](int mark) { return Unowned([&calls, mark] { calls.push_back(mark); }); };
  App().DeferExecution(0, note(0));
  App().StartDeferredAction(-3, note(-3));
  // A delay of zero or below runs within the call itself, before any frame.
  EXPECT_THAT(calls, testing::ElementsAre(0, -3));

  App().StartDeferredAction(5, note(5));
  // A delay of 5 is still pending after four frames and runs on the fifth.
  game.Step(4);
  EXPECT_EQ(calls.size(), 2u);
  game.Step();
  EXPECT_THAT(calls, testing::ElementsAre(0, -3, 5));

  App().DeferExecution(5, note(6));
  App().RestartGame(false);
  game.Wait(3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Restart, TakesUpAReplacedSave) {
  Start({.crystals = 5});
  Value other = game.Saved("profile");
  other.Set("countCrystals", 300);
  Player().ChangeSave(other.ToJson());
  tournaments::TournamentsController::Instance()->ChangeSave(R"({"saveId": 70})");
  // This change is made to the old profile after the replacement. It must not be written over the
  // new save, so 300 crystals are expected and neither 301 nor 6.
  Player().IncrementCountCrystals(1, true);

  RestartAndSettle();
  EXPECT_EQ(Player().GetCountCrystals(), 300);
  // Later saves may raise the number further, so 70 is only the lower limit.
  EXPECT_GE(tournaments::TournamentsController::Instance()->GetSaveId(), 70);
}

}  // namespace
}  // namespace game
