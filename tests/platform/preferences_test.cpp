/*
 * Checks how preferences gather changes in memory and hand them to storage in one write. Reads see
 * a change at once; `Flush` asks for a write that `EndFrame` performs, while `Commit` writes
 * immediately. After a failed write the changes stay, `EndFrame` keeps trying at intervals, and
 * `Failure` describes the stretch until a write succeeds or `Reload` drops the changes.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/fake_services.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

struct PreferencesTest : testing::Test {
  // Declared before the preferences built on it, so it also outlives them.
  support::FakeStorage storage;
  Preferences preferences{storage};
};

TEST_F(PreferencesTest, CommitsAllFlushesOfAFrameTogetherAtItsEnd) {
  preferences.SetString("gone", "1");
  preferences.EndFrame();
  EXPECT_EQ(storage.writes, 0) << "nothing was flushed";
  preferences.Commit();

  preferences.SetString("profile", "a");
  preferences.Flush();
  preferences.SetString("board", "b");
  preferences.DeleteKey("gone");
  preferences.Flush();
  EXPECT_EQ(preferences.GetString("board"), "b");
  // Two flushes are pending, yet storage still holds only what the commit wrote.
  EXPECT_THAT(storage.entries, ElementsAre(Pair("gone", "1")));

  preferences.EndFrame();
  preferences.EndFrame();
  EXPECT_THAT(storage.entries, ElementsAre(Pair("board", "b"), Pair("profile", "a")));
  // One write from the commit and one for both flushes; the second `EndFrame` had nothing left to
  // do.
  EXPECT_EQ(storage.writes, 2);
}

// Each stretch of failed writes is logged once and kept as the state that the game shows, until a write gets through
// with every change that waited.
TEST_F(PreferencesTest, ReportsEachStretchOfFailedWritesOnceAndKeepsTrying) {
  support::LogWatch log;
  // Placed in storage directly, to show that writes leave keys they do not name alone.
  storage.entries = {{"kept", "k"}};
  storage.failWrites = true;
  preferences.SetString("profile", "a");
  preferences.Flush();
  EXPECT_FALSE(preferences.Commit());
  for (int frame = 0; frame < 200; ++frame) preferences.EndFrame();
  // 200 frames hold several tries, but only the first failure is logged, with its reason and
  // folder.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("database or disk is full"), HasSubstr(storage.folder))));
  EXPECT_EQ(preferences.GetString("profile"), "a");
  EXPECT_THAT(storage.entries, ElementsAre(Pair("kept", "k")));
  ASSERT_TRUE(preferences.Failure());
  EXPECT_EQ(preferences.Failure()->fault, WriteFault::kDiskFull);
  EXPECT_EQ(preferences.Failure()->words, "database or disk is full");
  EXPECT_EQ(preferences.Failure()->folder, storage.folder);
  EXPECT_EQ(preferences.Failure()->stretch, 1);
  const auto since = preferences.Failure()->since;

  // The reason follows the last failure; the stretch and its start stay.
  storage.failure = WriteError(WriteFault::kNotWritable, "Permission denied");
  // Tries are 60 frames apart, so this many hold one wherever the count stands.
  for (int frame = 0; frame < 60; ++frame) preferences.EndFrame();
  EXPECT_EQ(preferences.Failure()->fault, WriteFault::kNotWritable);
  EXPECT_EQ(preferences.Failure()->since, since);
  EXPECT_EQ(preferences.Failure()->stretch, 1);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  storage.failWrites = false;
  // Not flushed, yet it goes out with the waiting change, since a try takes all that is pending.
  preferences.SetString("board", "b");
  for (int frame = 0; frame < 60; ++frame) preferences.EndFrame();
  EXPECT_THAT(storage.entries, ElementsAre(Pair("board", "b"), Pair("kept", "k"), Pair("profile", "a")));
  EXPECT_FALSE(preferences.Failure());

  storage.failWrites = true;
  preferences.SetString("profile", "c");
  EXPECT_FALSE(preferences.Commit());
  // The successful write closed the first stretch, so this failure counts as a new one and is
  // logged again.
  EXPECT_EQ(preferences.Failure()->stretch, 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
  storage.failWrites = false;
  EXPECT_TRUE(preferences.Commit());
  EXPECT_FALSE(preferences.Failure());
}

// The step before each commit adds its change to every try, so the write that gets through holds its latest; a reload
// forgets the stretch with the changes, as a new run would.
TEST_F(PreferencesTest, AddsTheStepBeforeACommitToEveryTryAndForgetsTheStretchOnReload) {
  support::LogWatch log;
  int anchor = 0;
  // Sets a key while a commit is under way; the change must join that same write.
  preferences.SetBeforeCommit([&] { preferences.SetString("anchor", std::to_string(++anchor)); });
  storage.failWrites = true;
  preferences.SetString("profile", "a");
  preferences.Flush();
  // 121 calls: tries fall on the first, the 61st and the 121st.
  for (int frame = 0; frame <= 120; ++frame) preferences.EndFrame();
  EXPECT_EQ(anchor, 3) << "at once, then every 60 frames";
  storage.failWrites = false;
  for (int frame = 0; frame < 60; ++frame) preferences.EndFrame();
  // The fourth try gets through, so the anchor is 4 and the values of the failed tries never reach
  // storage.
  EXPECT_THAT(storage.entries, ElementsAre(Pair("anchor", "4"), Pair("profile", "a")));
  EXPECT_EQ(storage.writes, 1);

  storage.failWrites = true;
  preferences.SetString("profile", "b");
  EXPECT_FALSE(preferences.Commit());
  // Drops "b" along with the pending try, so the step before a commit must not cause a write by
  // itself afterwards.
  preferences.Reload();
  EXPECT_FALSE(preferences.Failure());
  EXPECT_EQ(preferences.GetString("profile"), "a");
  storage.failWrites = false;
  for (int frame = 0; frame < 60; ++frame) preferences.EndFrame();
  EXPECT_EQ(storage.writes, 1) << "nothing is left to write";
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be saved"), HasSubstr("could not be saved")));
}

}  // namespace
}  // namespace platform
