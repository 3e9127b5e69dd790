/*
 * Checks sound cues and vibration by what reaches the harness's platform layer. The fixture
 * launches the services in its constructor, so a test can play cues at once. Heard counts the
 * plays of a clip since launch and never goes down, which is why later expectations include
 * earlier plays.
 */
#include "game/shell/audio/sound_manager.h"

#include <gmock/gmock.h>

#include "game/profile/user.h"
#include "game/shell/services/vibration_controller.h"
#include "game/support/launch_services.h"

namespace game::shell {
namespace {

class FeedbackTest : public testing::Test {
 protected:
  FeedbackTest() { support::LaunchServices(game); }

  int Heard(const std::string& cue) { return game.Platform().audio.Count("sounds/" + cue); }
  void Play(const std::string& cue, int times) {
    for (int i = 0; i < times; ++i) PlayCue(cue);
  }

  support::Harness game;
};

TEST_F(FeedbackTest, ACueObeysTheSwitchAndItsDelay) {
  Player().SetEnableSound(false);
  // A cue asked for while sound is off is lost, not kept for later: the count is still 0 after the
  // switch is back on.
  PlayCue("task_complete");
  Player().SetEnableSound(true);
  PlayCue("no_such_cue");
  PlayCue("task_complete", 0.5f);
  game.Wait(0.4);
  // 0.4 s is short of the 0.5 s delay, and 0.6 s is past it.
  EXPECT_EQ(Heard("task_complete"), 0);
  game.Wait(0.2);
  EXPECT_EQ(Heard("task_complete"), 1);
}

TEST_F(FeedbackTest, ALimitHoldsOnlyWhileTheCueIsPlaying) {
  Play("Building/whistle_fly", 3);
  EXPECT_EQ(Heard("Building/whistle_fly"), 2);
  // Five seconds let both whistles end, which frees their places. The total then goes from 2 to 3.
  game.Wait(5);
  Play("Building/whistle_fly", 1);
  EXPECT_EQ(Heard("Building/whistle_fly"), 3);
}

TEST_F(FeedbackTest, EveryVariationPlaysBeforeAnyRepeats) {
  for (int round = 1; round <= 3; ++round) {
    // Three plays of one cue name use up its three clips, so after round 2 each clip has been
    // heard exactly twice.
    Play("click_on_spawner", 3);
    for (const char* clip : {"click_on_spawner", "click_on_spawner_2", "click_on_spawner_3"}) {
      EXPECT_EQ(Heard(clip), round) << clip;
    }
  }
}

TEST_F(FeedbackTest, TheTwentyFirstOverlappingCueIsDropped) {
  Play("task_complete", 21);
  EXPECT_EQ(Heard("task_complete"), 20);
}

TEST_F(FeedbackTest, ARunOfTapsAsksTheSwitchOnce) {
  const auto& taps = game.Platform().haptics.played;
  Player().SetEnableVibration(true);
  // Taps fall at 0, 0.1, 0.2 and 0.3 s, so two are out by 0.15 s and four by 0.45 s. The run goes
  // on after vibration is switched off, while the two calls made after that add nothing.
  VibrationController::LightImpactVibration(4, 0.1f);
  Player().SetEnableVibration(false);
  VibrationController::MediumImpactVibration();
  VibrationController::LightImpactVibration(4, 0.1f);
  game.Wait(0.15);
  EXPECT_EQ(taps.size(), 2u);
  game.Wait(0.3);
  EXPECT_EQ(taps, std::vector(4, platform::HapticImpact::Light));
}

}  // namespace
}  // namespace game::shell
