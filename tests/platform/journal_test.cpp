/*
 * Checks a log file that moves to a single older file when full, and the analytics that write
 * events into it.
 */
#include "platform/desktop/journal.h"

#include <gtest/gtest.h>

#include "platform/desktop/journal_services.h"
#include "platform/preferences.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

namespace platform::desktop {
namespace {

TEST(Journal, KeepsTheNewestLinesWithinItsCap) {
  support::TemporaryFolder folder;
  Journal journal(folder / "log", 10);
  // Line ends count: "three" and "4" take 6 + 2 = 8 bytes, so "five" with its 5 starts a new file.
  // The long line alone exceeds 10 and is dropped.
  for (const char* line : {"one", "two", "three", "far too long a line", "4", "five"}) journal.Append(line);
  EXPECT_EQ(folder.Read("log.1"), "three\n4\n");
  EXPECT_EQ(folder.Read("log"), "five\n");
}

TEST(Journal, WritesAnEventAsOneLineEvenWhenItsTextIsDamaged) {
  support::TemporaryFolder folder;
  support::FakeClock clock;
  support::FakeStorage storage;
  Preferences preferences(storage);
  JournalAnalytics(folder / "log", clock, preferences)
      .Report({.name = "not_valid_save", .parameters = {{"save", "a\n\xff"}, {"level", 3}}});
  // The line break is escaped, and the byte that is not UTF-8 becomes a replacement character.
  EXPECT_EQ(folder.Read("log"), R"({"time":"2026-06-15 10:00:00","kind":"event","service":"primary",)"
                                R"("name":"not_valid_save","parameters":{"save":"a\n�","level":3}})"
                                "\n");
}

}  // namespace
}  // namespace platform::desktop
