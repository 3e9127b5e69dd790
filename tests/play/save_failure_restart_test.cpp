#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/profile/save_status.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/failing_disk_test.h"
#include "game/support/save_server.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/preferences.h"

// What a disk that refuses writes means for the moments that promise the player a game that lasts: removing the
// progress and taking the cloud's game both restart on documents that must reach the disk whole or not at all, any
// restart starts a screen that must say again that nothing is being saved, and closing the window must not lose the
// game without a word.
namespace game {
namespace {

using platform::WriteFault;
using support::SaveServer;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kDeviceCrystals = 10;
constexpr int kCloudCrystals = 50;

// The server comes first, because a game that quits still talks to it.
struct WithServer {
  SaveServer server;
};

class FailingDisk : protected WithServer, public support::FailingDiskTest {
 protected:
  FailingDisk() { server.Connect(game); }

  void PlayOnAnotherDevice() {
    support::PlayOnAnotherDevice(server,
                                 {.level = 105, .crystals = kCloudCrystals, .board = {{{"basket/03_basket", 2, 4}}}});
  }
  void WaitForRestart() { support::WaitForRestart(game, 1); }
};

// Both ways of putting another game in place of the player's: removing the progress, which leaves a fresh one, and
// taking the newer game that the cloud offers.
enum class Replacement { RemovedProgress, CloudGame };

class ReplacedGame : public FailingDisk, public testing::WithParamInterface<Replacement> {
 protected:
  void SetUp() override {
    if (GetParam() == Replacement::CloudGame) PlayOnAnotherDevice();
    Start({.crystals = kDeviceCrystals});
    if (GetParam() == Replacement::CloudGame) game.WaitFor("CloudSave/OkButton");
  }

  // Up to the button that does it: the notice of the cloud's game is open already.
  void Offer() {
    if (GetParam() == Replacement::CloudGame) return;
    game.Tap(game.WaitFor("OptionsButton"));
    game.Tap(game.WaitFor("RemoveSaveButton"));
    game.WaitFor("ConfirmButton");
  }
  void Accept() { game.Tap(GetParam() == Replacement::CloudGame ? "CloudSave/OkButton" : "ConfirmButton"); }
  void Replace() {
    Offer();
    Accept();
    WaitForRestart();
  }
  int ReplacedCrystals() const { return GetParam() == Replacement::CloudGame ? kCloudCrystals : 0; }
};

// The new run shows the other game, but the disk still holds the old one; it says so at once, and a game that dies
// before a write gets through comes back as it was, with none of its documents replaced.
TEST_P(ReplacedGame, ThatCannotBeWrittenIsToldAtOnceAndLeavesTheOldGameWhole) {
  const platform::Storage::Entries kept = Storage().entries;
  Fail();
  Replace();
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("database or disk is full")));
  EXPECT_EQ(Player().countCrystals, ReplacedCrystals());
  EXPECT_THAT(Notice(), AllOf(HasSubstr(kNotSaved), HasSubstr("the disk is full"), HasSubstr(Storage().folder)));
  EXPECT_EQ(Storage().entries, kept);

  game.Kill();
  game.Platform().web.server = nullptr;
  Storage().failWrites = false;
  game.Launch();
  EXPECT_EQ(Player().countCrystals, kDeviceCrystals);
  EXPECT_GT(Player().countGameLaunches, 1);
}

// Once the disk has room again, the replacement lands whole, together with what the new run did meanwhile.
TEST_P(ReplacedGame, IsWrittenWholeOnceTheDiskTakesWritesAgain) {
  Fail();
  Replace();
  game.TakeErrors();
  Play(ReplacedCrystals() + 3);
  Storage().failWrites = false;
  game.Wait(1.5);
  EXPECT_THAT(Notice(), HasSubstr(kSavedAgain));
  ExpectAllWritten();

  game.Kill();
  game.Platform().web.server = nullptr;
  game.Launch();
  EXPECT_EQ(Player().countCrystals, ReplacedCrystals() + 3);
}

// A player who has freed the disk while the game had not tried again yet: the replaced documents are written before
// the restart, not a second later, when the game may have been closed.
TEST_P(ReplacedGame, IsWrittenBeforeTheRestartWhenTheDiskTakesWritesAgain) {
  Offer();
  Fail();
  Play(kDeviceCrystals + 1);
  game.TakeErrors();
  Storage().failWrites = false;
  Accept();
  ASSERT_FALSE(profile::SaveStatus::IsSaving()) << "the game has not tried again";
  game.WaitUntil([] { return shell::RestartGame::needRestartGame(); });
  EXPECT_TRUE(profile::SaveStatus::IsSaving());
  if (GetParam() == Replacement::CloudGame) {
    EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), kCloudCrystals);
  } else {
    EXPECT_EQ(game.SavedText("profile"), "") << "a fresh profile at the next start";
  }
  ExpectAllWritten();
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplacedGame, testing::Values(Replacement::RemovedProgress, Replacement::CloudGame),
                         [](const auto& test) {
                           return test.param == Replacement::CloudGame ? "CloudGame" : "RemovedProgress";
                         });

// While the device cannot write, the cloud holds the only copy of the player's game that is up to date.
TEST_F(FailingDisk, CloudGameIsStillUploadedWhileTheDiskRefusesWrites) {
  PlayOnAnotherDevice();
  Start({.crystals = kDeviceCrystals});
  Fail(WriteFault::kNotWritable, "Permission denied");
  game.Tap(game.WaitFor("CloudSave/OkButton"));
  WaitForRestart();
  game.TakeErrors();
  const int uploads = support::CountRequests(game, "save_mobile.php");
  const std::string copy = server.Copy();
  Play(kCloudCrystals + 7);
  game.PassTime(1);
  EXPECT_GT(support::CountRequests(game, "save_mobile.php"), uploads);
  EXPECT_NE(server.Copy(), copy);
}

// The notice comes once for each stretch of failures, but a restart starts a new screen, which tells it again while
// the stretch goes on, and says nothing once writes get through.
TEST_F(FailingDisk, EveryRestartTellsAgainWhileWritesFail) {
  game.MakeDeveloper();
  Start({.level = 105, .crystals = kDeviceCrystals});
  Fail();
  Play(20);
  game.TakeErrors();
  game.Wait(12);
  ASSERT_THAT(Notice(), IsEmpty()) << "the first notice has gone";

  game.Tap(game.WaitFor("OptionsButton"));
  game.Tap(game.WaitFor("CheatButton"));
  game.Tap(game.WaitFor("RemoveSavesButton"));
  game.Wait(1);
  EXPECT_EQ(Player().countCrystals, 0);
  EXPECT_THAT(Notice(), HasSubstr(kNotSaved));

  const auto restart = [this] {
    game.Wait(12);
    App().RestartGame(true);
    WaitForRestart();
  };
  restart();
  EXPECT_THAT(Notice(), HasSubstr(kNotSaved)) << "and after the next";
  EXPECT_THAT(game.TakeErrors(), IsEmpty()) << "the log has said it once";

  Storage().failWrites = false;
  restart();
  EXPECT_THAT(Notice(), IsEmpty());
}

TEST_F(FailingDisk, ClosingTheWindowQuitsAtOnceWhileTheGameSaves) {
  Start({.level = 105});
  game.PressCloseButton();
  EXPECT_TRUE(game.WantsToQuit());
}

// A scene with no game in it, as the layout editors are, has nothing to ask: one close quits, whatever the disk does.
TEST_F(FailingDisk, ClosingAWindowWithoutTheGameQuitsAtOnce) {
  game.LaunchBlank();
  Fail();
  game.PressCloseButton();
  EXPECT_TRUE(game.WantsToQuit());
}

// The close button first opens the exit dialog, which says what is lost; closing again quits, after a last try.
TEST_F(FailingDisk, ClosingTheWindowWhileWritesFailAsksFirst) {
  Start({.level = 105, .crystals = kDeviceCrystals});
  Fail(WriteFault::kNotWritable, "Permission denied");
  Play(30);
  game.TakeErrors();

  game.PressCloseButton();
  EXPECT_FALSE(game.WantsToQuit());
  game.WaitFor("StayButton");
  EXPECT_THAT(game.TextOf("Exit/Message"), StartsWith("Your game could not be saved"));
  game.Tap("StayButton");
  game.Wait(1);
  EXPECT_FALSE(game.WantsToQuit());

  game.PressCloseButton();
  EXPECT_FALSE(game.WantsToQuit()) << "a close after the player stayed asks again";
  game.WaitFor("StayButton");
  Play(31);
  Storage().failWrites = false;
  game.PressCloseButton();
  EXPECT_TRUE(game.WantsToQuit());
  game.Quit();
  EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), 31);
}

// The back key opened the dialog already: the close button is then the player's answer.
TEST_F(FailingDisk, ClosingTheWindowOverTheExitDialogQuits) {
  Start({.level = 105});
  Fail();
  Play(30);
  game.TakeErrors();
  game.PressKey(Key::Escape);
  game.WaitFor("StayButton");
  game.PressCloseButton();
  EXPECT_TRUE(game.WantsToQuit());
}

}  // namespace
}  // namespace game
