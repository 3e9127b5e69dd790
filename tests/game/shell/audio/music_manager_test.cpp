/*
 * Drives background music through a fully launched game and judges it by the app node's audio
 * source. Start has to run first, since Source and Track both go through App(). A test then jumps
 * near the end of the clip in one long frame, lets ordinary time pass with Wait, and compares the
 * volume with the full level of 0.4.
 */
#include "game/shell/audio/music_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/launch_services.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

class MusicManagerTest : public testing::Test {
 protected:
  void Start() {
    support::LaunchServices(game);
    game.Step();
  }

  AudioSource& Source() { return *App().Node().Get<AudioSource>(); }
  std::string Track() { return App().MusicManager().CurrentFileName(); }
  // Takes one frame as long as the play time left minus `seconds`. With 60 s left and 2.5 asked
  // for, the frame lasts 57.5 s; a negative value lands beyond the end.
  void SkipToSecondsLeft(float seconds) { game.Step(1, Source().Clip()->Length() - Source().Position() - seconds); }

  support::Harness game;
};

TEST_F(MusicManagerTest, OpensWithTheFirstTrackAndFadesFromEachToAnother) {
  Start();
  EXPECT_EQ(Track(), "background_music_1");
  EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);

  for (int i = 0; i < 6; ++i) {
    const std::string before = Track();
    SkipToSecondsLeft(2.5f);
    // 2.5 s less 1.5 s leaves 1 s of the old track, already faded to half of 0.4.
    game.Wait(1.5);
    EXPECT_EQ(Track(), before);
    EXPECT_NEAR(Source().Volume(), 0.2f, 0.02f);
    // Now 5 s have passed since the jump, so the next track is 2.5 s old and halfway through its
    // fade in. The last wait lets that fade finish before the next round.
    game.Wait(3.5);
    EXPECT_NE(Track(), before);
    EXPECT_NEAR(Source().Volume(), 0.2f, 0.02f);
    game.Wait(3);
  }
}

TEST_F(MusicManagerTest, GoesOnAfterAFrameThatPassesOverTheEnd) {
  Start();
  // The frame ends 10 s past the clip, so no frame falls inside the closing fade.
  SkipToSecondsLeft(-10);
  game.Wait(3);
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(MusicManagerTest, StaysOffWhenSwitchedOffJustBeforeTheEnd) {
  Start();
  SkipToSecondsLeft(3);
  Player().SetEnableMusic(false);
  game.Wait(6);
  EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(MusicManagerTest, FadesInWhenFirstSwitchedOn) {
  // The saved profile must be patched before Start, so that the game launches with music already
  // off.
  game.PatchSaved("profile", R"({"musicEnabled": false})");
  Start();
  EXPECT_FALSE(Source().IsPlaying());
  Player().SetEnableMusic(true);
  game.Wait(2.5);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_NEAR(Source().Volume(), 0.2f, 0.02f);
}

TEST_F(MusicManagerTest, IsTurnedDownByTheKindOfDialog) {
  using enum ui::TypeDialog;
  Start();
  // The dialogs are raised without hiding the one before, so each level is set outright and not
  // multiplied onto the last.
  for (const auto& [type, volume] : {std::pair{CutScene, 0.4f}, {Options, 0.2f}, {ChestReward, 0.f}}) {
    Dialogs().OnShowDialog.Raise(type);
    game.Wait(1.1);
    EXPECT_FLOAT_EQ(Source().Volume(), volume);
  }
  Dialogs().OnHideAllDialogs.Raise(ChestReward);
  game.Wait(1.1);
  EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);
}

}  // namespace
}  // namespace game::shell
