#include "platform/desktop/sqlite_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/desktop/data_folder.h"
#include "support/temporary_folder.h"

namespace platform::desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct SqliteStorageTest : testing::Test {
  void Write(const Storage::Changes& changes) {
    SqliteStorage storage(file);
    storage.Read();
    storage.Write(changes);
  }
  Storage::Entries Read() { return SqliteStorage(file).Read(); }

  // Saves three large documents over and over, each time with a new text, and says when the first are on disk.
  [[noreturn]] void SaveForever(int started) {
    SqliteStorage storage(file);
    storage.Read();
    for (int frame = 0;; ++frame) {
      const std::string text(100'000, static_cast<char>('a' + frame % 26));
      storage.Write({{"profile", text}, {"board", text}, {"tournaments", text}});
      if (frame == 0) close(started);
    }
  }

  support::TemporaryFolder folder;
  const std::string file = folder / "save.db";
};

TEST_F(SqliteStorageTest, KeepsAnyTextAcrossRuns) {
  const std::string awkward("'); DROP TABLE preferences; \0 \xff 城", 34);
  Write({{"a", awkward}, {"b", "old"}, {"empty", ""}});
  Write({{"b", std::nullopt}});
  EXPECT_THAT(Read(), ElementsAre(Pair("a", awkward), Pair("empty", "")));
}

TEST_F(SqliteStorageTest, AKillInMidWriteLeavesAllDocumentsOfOneFrame) {
  for (unsigned round = 0; round < 30; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) SaveForever(started[1]);

    close(started[1]);
    char nothing = 0;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    usleep(round * 330);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Storage::Entries entries = Read();
    ASSERT_EQ(entries["profile"].size(), 100'000u);
    ASSERT_TRUE(entries["profile"] == entries["board"] && entries["profile"] == entries["tournaments"]);
  }
  EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1"));
}

TEST_F(SqliteStorageTest, AFailedWriteChangesNothingAndCanBeRepeated) {
  Write({{"a", "old"}});
  SqliteStorage storage(file);
  storage.Read();
  const Storage::Changes changes = {{"a", "new"}, {"b", std::string(1'000'000, 'b')}};

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk = {100'000, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_ANY_THROW(storage.Write(changes));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_THAT(Read(), ElementsAre(Pair("a", "old")));

  storage.Write(changes);
  EXPECT_EQ(Read()["a"], "new");
}

TEST_F(SqliteStorageTest, MovesEachDamagedFileAsideAndStartsAfresh) {
  folder.Write("save.db", "this was never a database");
  EXPECT_THAT(Read(), IsEmpty());

  Write({{"profile", std::string(50'000, 'p')}});
  const std::string cutShort = folder.Read("save.db").substr(0, 20'000);
  folder.Write("save.db", cutShort);
  EXPECT_THAT(Read(), IsEmpty());

  EXPECT_EQ(folder.Read("save.db.damaged-1"), "this was never a database");
  EXPECT_TRUE(folder.Read("save.db.damaged-2") == cutShort);
  Write({{"a", "1"}});
  EXPECT_THAT(Read(), ElementsAre(Pair("a", "1")));
}

TEST(DataFolder, BelongsToOneGameAtATime) {
  support::TemporaryFolder parent;
  const std::string path = parent / "new/folder";
  {
    const DataFolder first(path);
    EXPECT_THAT([&] { DataFolder second(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataFolder{path});
}

}  // namespace
}  // namespace platform::desktop
