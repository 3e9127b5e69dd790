#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "game/profile/save_status.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/widgets/save_notice.h"
#include "game/support/failing_disk_test.h"
#include "game/support/text_fit.h"
#include "game/ui/dialogs/common/exit_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/allocation_count.h"

// A disk that refuses the game's writes for a while, as a full one or a folder that the player may not write: the
// window says so, the exit dialog claims no save, and once the disk takes writes again nothing is lost.
namespace game {
namespace {

using platform::WriteFault;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SaveFailure : public support::FailingDiskTest {};

TEST_F(SaveFailure, IsToldOnceWhyAndWhereAndThenThatAllIsSavedAgain) {
  Start({.level = 105, .crystals = 10});
  const platform::Storage::Entries kept = Storage().entries;
  Fail(WriteFault::kDiskFull, "database or disk is full");
  Play(50);
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
  game.Wait(1);
  EXPECT_THAT(Notice(), AllOf(HasSubstr(kNotSaved), HasSubstr("the disk is full"), HasSubstr(Storage().folder)));

  game.Wait(10);
  EXPECT_FALSE(NoticeIsShown()) << "it goes by itself";
  for (int crystals = 60; crystals < 70; ++crystals) Play(crystals);
  game.Wait(5);
  EXPECT_FALSE(NoticeIsShown()) << "once for each stretch";
  EXPECT_THAT(game.TakeErrors(), IsEmpty());
  EXPECT_EQ(Storage().entries, kept) << "what was saved stays whole";

  Storage().failWrites = false;
  game.Wait(1.5);
  EXPECT_THAT(Notice(), HasSubstr(kSavedAgain));
  EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), 69);
  ExpectAllWritten();
  game.Wait(5);
  EXPECT_FALSE(NoticeIsShown());
}

// Each stretch of failures is told again, with the reason that the player can act on, or the error's own words.
TEST_F(SaveFailure, SaysWhyEachStretchFailed) {
  Start({.level = 105});
  const struct {
    WriteFault fault;
    const char* words;
    const char* shown;
  } faults[] = {
      {WriteFault::kDiskFull, "database or disk is full", "the disk is full"},
      {WriteFault::kNotWritable, "Permission denied", "the save folder cannot be written to"},
      {WriteFault::kOther, "disk I/O error (Input/output error)", "disk I/O error (Input/output error)"},
  };
  int crystals = 0;
  for (const auto& [fault, words, shown] : faults) {
    SCOPED_TRACE(words);
    Fail(fault, words);
    Play(++crystals);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(words)));
    game.Wait(1);
    EXPECT_THAT(Notice(), AllOf(HasSubstr(kNotSaved), HasSubstr(shown)));
    Storage().failWrites = false;
    game.Wait(6);
    EXPECT_FALSE(NoticeIsShown());
    EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), crystals);
  }
}

// A disk that fills up while the notice is in sight: it says the new reason, and so does the exit dialog.
TEST_F(SaveFailure, FollowsAChangeOfReason) {
  Start({.level = 105});
  Fail(WriteFault::kNotWritable, "Permission denied");
  Play(1);
  game.Wait(1);
  Fail(WriteFault::kDiskFull, "database or disk is full");
  game.Wait(1.5);
  EXPECT_THAT(Notice(), HasSubstr("the disk is full"));
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Permission denied")));
}

// A restart builds the main scene anew, as taking the cloud copy or removing progress does, on a game that may not be
// on the disk: the stretch that was told is told again there, the log says it once, and its end is told in the new run.
TEST_F(SaveFailure, TellsAStretchAgainAfterARestartAndItsEnd) {
  Start({.level = 105});
  Fail(WriteFault::kDiskFull, "database or disk is full");
  Play(1);
  game.Wait(1);
  ASSERT_TRUE(game.IsVisible("SaveNotice/NotSaved"));

  App().RestartGame(false);
  game.Wait(3);
  ASSERT_TRUE(game.Find<shell::SaveNotice>());
  EXPECT_THAT(Notice(), HasSubstr(kNotSaved)) << "the new run tells it again";
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

  Storage().failWrites = false;
  game.Wait(1.5);
  EXPECT_THAT(Notice(), HasSubstr(kSavedAgain));
  EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), 1);
}

// It takes no taps: what lies beneath it still answers.
TEST_F(SaveFailure, NoticeLetsPlayGoOnBeneathIt) {
  Start({.level = 105});
  Fail(WriteFault::kDiskFull, "database or disk is full");
  Play(1);
  game.TakeErrors();
  game.Wait(1);
  ASSERT_TRUE(NoticeIsShown());
  const Rect notice = game.Get("SaveNotice/NotSaved")->WorldRect();
  const Vec2 button = game.Get("OptionsButton")->WorldRect().Center();
  ASSERT_TRUE(notice.Contains(button)) << "the options button lies beneath the notice";
  game.Tap(button);
  game.Wait(1);
  EXPECT_TRUE(Dialogs().IsHaveDialog(ui::TypeDialog::Options));
}

TEST_F(SaveFailure, ExitDialogClaimsNoSaveWhileItFailsAndFollowsTheDisk) {
  Start({.level = 105});
  game.PressKey(Key::Escape);
  game.WaitFor("StayButton");
  EXPECT_THAT(game.TextOf("Exit/Message"), StartsWith("Your game is saved."));
  game.Tap("StayButton");
  game.Wait(1);

  // The dialog tries its save as it opens, so its very first frame tells the truth.
  Fail(WriteFault::kNotWritable, "Permission denied");
  engine::Input::PressKey(Key::Escape);
  game.Step();
  engine::Input::ReleaseKey(Key::Escape);
  game.Step();
  const Ref<ui::ExitDialog> opening = game.Find<ui::ExitDialog>();
  ASSERT_TRUE(opening) << "it opens with the release of the key";
  EXPECT_THAT(opening->Node().FindDescendant("Message")->Get<Text>()->GetText(),
              HasSubstr("could not be saved: the save folder cannot be written to."));
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Permission denied")));
  game.WaitFor("StayButton");
  EXPECT_EQ(game.TextOf("Exit/Message"),
            "Your game could not be saved: the save folder cannot be written to. If you leave now, your latest "
            "progress will be lost.");

  Storage().failWrites = false;
  game.Wait(1.5);
  EXPECT_THAT(game.TextOf("Exit/Message"), StartsWith("Your game is saved."));
  Fail(WriteFault::kDiskFull, "database or disk is full");
  Play(5);
  game.TakeErrors();
  EXPECT_THAT(game.TextOf("Exit/Message"), HasSubstr("could not be saved: the disk is full."));
}

// The exit dialog and the notice, both in sight, follow every change of what they tell: a new reason, the same words
// under another fault, new words where the error speaks for itself, the end of the stretch and a new one that fails
// just as the last did. New words for a fault told by a fixed phrase leave it as it was.
TEST_F(SaveFailure, ExitDialogAndNoticeFollowEachChangeOfReason) {
  Start({.level = 105});
  Fail(WriteFault::kOther, "disk I/O error (Input/output error)");
  Play(1);
  game.PressKey(Key::Escape);
  game.WaitFor("StayButton");
  const struct {
    bool failing;
    WriteFault fault;
    const char* words;
    const char* shown;
  } steps[] = {
      {true, WriteFault::kOther, "disk I/O error (Input/output error)", "disk I/O error (Input/output error)"},
      {true, WriteFault::kOther, "unable to open database file", "unable to open database file"},
      {true, WriteFault::kDiskFull, "unable to open database file", "the disk is full"},
      {true, WriteFault::kDiskFull, "database or disk is full", "the disk is full"},
      {true, WriteFault::kNotWritable, "database or disk is full", "the save folder cannot be written to"},
      {true, WriteFault::kOther, "database or disk is full", "database or disk is full"},
      {false, WriteFault::kOther, "", ""},
      {true, WriteFault::kOther, "database or disk is full", "database or disk is full"},
  };
  int crystals = 1;
  for (const auto& [failing, fault, words, shown] : steps) {
    SCOPED_TRACE(failing ? words : "saved");
    if (failing) {
      Fail(fault, words);
    } else {
      Storage().failWrites = false;
    }
    Play(++crystals);
    game.Wait(1.1);
    game.TakeErrors();
    if (failing) {
      EXPECT_THAT(game.TextOf("Exit/Message"), HasSubstr(fmt::format("could not be saved: {}.", shown)));
      EXPECT_THAT(Notice(), AllOf(HasSubstr(kNotSaved), HasSubstr(shown)));
    } else {
      EXPECT_THAT(game.TextOf("Exit/Message"), StartsWith("Your game is saved."));
      EXPECT_THAT(Notice(), HasSubstr(kSavedAgain));
    }
  }
}

// While writes fail with the exit dialog open and the notice in sight, a frame costs no allocation: only the frame in
// which the store tries again may allocate, for the error that it meets.
TEST_F(SaveFailure, FramesBetweenRetriesAllocateNothing) {
  if (!support::kCountsAllocations) GTEST_SKIP() << "the sanitizer's allocator is not counted";
  Start({.level = 105});
  Fail(WriteFault::kDiskFull, "database or disk is full");
  Play(1);
  game.PressKey(Key::Escape);
  game.WaitFor("StayButton");
  // A reason told by a fixed phrase, then one told in the error's own words.
  for (const WriteFault fault : {WriteFault::kDiskFull, WriteFault::kOther}) {
    SCOPED_TRACE(static_cast<int>(fault));
    Fail(fault, "disk I/O error (Input/output error)");
    game.Wait(1.1);
    game.TakeErrors();
    ASSERT_THAT(Notice(), HasSubstr(kNotSaved));

    int framesCounted = 0;
    for (int frame = 0; frame < 150; ++frame) {
      const int refused = Storage().refusedWrites;
      const long before = support::allocationCount;
      game.Step();
      if (Storage().refusedWrites != refused) continue;
      ++framesCounted;
      EXPECT_EQ(support::allocationCount - before, 0) << "frame " << frame;
    }
    EXPECT_THAT(framesCounted, AllOf(testing::Ge(147), testing::Lt(150))) << "the store tries again once a second";
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
    EXPECT_THAT(game.TextOf("Exit/Message"), HasSubstr("could not be saved"));
  }
}

// The player who makes room with the dialog open and then leaves loses nothing, though the game would not have tried
// again yet.
TEST_F(SaveFailure, ExitTriesOnceMoreBeforeItQuits) {
  Start({.level = 105});
  Fail(WriteFault::kDiskFull, "database or disk is full");
  Player().SetCountCrystals(77, true);
  game.PressKey(Key::Escape);
  game.WaitFor("ExitButton");
  game.TakeErrors();
  const int writes = Storage().writes;
  Storage().failWrites = false;
  ASSERT_FALSE(profile::SaveStatus::IsSaving()) << "the game has not tried again";

  game.Tap("ExitButton");
  EXPECT_EQ(Storage().writes, writes + 1);
  EXPECT_TRUE(profile::SaveStatus::IsSaving());
  game.Step(2);
  EXPECT_TRUE(game.WantsToQuit());
  game.Kill();
  EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), 77);
}

// The notice holds its words in every language, on the narrowest and the widest screen, for a folder of a usual
// length, and so does its word that all is saved again.
class SaveNoticeText : public testing::TestWithParam<std::tuple<int, platform::SystemLanguage>> {};

TEST_P(SaveNoticeText, HoldsEveryLabel) {
  const auto& [width, language] = GetParam();
  support::Harness game({.screenWidth = width});
  game.Platform().device.language = language;
  support::Prepare(game, {.level = 105});
  game.Launch();
  game.Platform().storage.failure = platform::WriteError(WriteFault::kNotWritable, "Permission denied");
  game.Platform().storage.folder = "/home/margaret-anne/.local/share/fennimark";
  game.Platform().storage.failWrites = true;
  for (const bool failing : {true, false}) {
    SCOPED_TRACE(failing ? "failing" : "saved again");
    Player().SetCountCrystals(failing ? 5 : 6, true);
    game.Wait(1.5);
    game.TakeErrors();
    const Ref<shell::SaveNotice> notice = game.Find<shell::SaveNotice>();
    ASSERT_TRUE(notice && notice->IsShown());
    if (const char* folder = std::getenv("FENNIMARK_SHOTS")) {
      game.Screenshot(fmt::format("{}/SaveNotice_{}_{}_{}.png", folder, failing ? "failing" : "saved", width,
                                  static_cast<int>(language)),
                      0.5f);
    }
    EXPECT_THAT(support::LabelsThatDoNotFit(notice->Node()), IsEmpty());
    EXPECT_THAT(support::OverlappingLabels(notice->Node()), IsEmpty());
    if (language == platform::SystemLanguage::Japanese) {
      EXPECT_THAT(support::ShrunkenTexts(notice->Node()), IsEmpty());
    }
    game.Platform().storage.failWrites = false;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SaveNoticeText,
    testing::Combine(testing::Values(1080, 1536),
                     testing::Values(platform::SystemLanguage::English, platform::SystemLanguage::German,
                                     platform::SystemLanguage::French, platform::SystemLanguage::Spanish,
                                     platform::SystemLanguage::Portuguese, platform::SystemLanguage::Russian,
                                     platform::SystemLanguage::Japanese)),
    [](const auto& test) {
      return fmt::format("{}_{}", std::get<int>(test.param),
                         static_cast<int>(std::get<platform::SystemLanguage>(test.param)));
    });

}  // namespace
}  // namespace game
