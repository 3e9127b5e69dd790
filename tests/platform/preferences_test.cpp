#include "platform/preferences.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/fake_services.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct PreferencesTest : testing::Test {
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
  EXPECT_THAT(storage.entries, ElementsAre(Pair("gone", "1")));

  preferences.EndFrame();
  preferences.EndFrame();
  EXPECT_THAT(storage.entries, ElementsAre(Pair("board", "b"), Pair("profile", "a")));
  EXPECT_EQ(storage.writes, 2);
}

TEST_F(PreferencesTest, ReportsAFailedWriteOnceAndKeepsTrying) {
  support::LogWatch log;
  storage.failWrites = true;
  preferences.SetString("profile", "a");
  preferences.Flush();
  for (int frame = 0; frame < 200; ++frame) preferences.EndFrame();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("the disk is full")));
  EXPECT_EQ(preferences.GetString("profile"), "a");

  storage.failWrites = false;
  for (int frame = 0; frame < 60; ++frame) preferences.EndFrame();
  EXPECT_THAT(storage.entries, ElementsAre(Pair("profile", "a")));
}

}  // namespace
}  // namespace platform
