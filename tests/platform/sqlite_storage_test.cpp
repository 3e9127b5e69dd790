#include "platform/desktop/sqlite_storage.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/desktop/data_folder.h"
#include "platform/preferences.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace platform::desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* kCannotMount = "this process may not mount a folder read-only";

// What is mounted in the test's own namespace must not reach the rest of the machine.
bool OwnMountNamespace() {
  static const bool own = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

// A mount over a folder, in a mount namespace of the test's own, undone when it goes.
class TestMount {
 public:
  explicit TestMount(std::string path) : _path(std::move(path)) {}
  TestMount(const TestMount&) = delete;
  TestMount& operator=(const TestMount&) = delete;
  ~TestMount() {
    if (_mounted) umount2(_path.c_str(), MNT_DETACH);
  }

 protected:
  // False where this process may not mount.
  [[nodiscard]] bool MountOver(const char* source, const char* type, unsigned long flags, const char* options) {
    _mounted = OwnMountNamespace() && mount(source, _path.c_str(), type, flags, options) == 0;
    return _mounted;
  }

  std::string _path;

 private:
  bool _mounted = false;
};

// Makes a folder read-only, as a read-only bind mount of it over itself: neither the mode of a folder nor of a file
// stops root, under which CI runs.
class ReadOnlyMount : public TestMount {
 public:
  using TestMount::TestMount;

  [[nodiscard]] bool Mount() { return MountOver(_path.c_str(), nullptr, MS_BIND, nullptr) && SetWritable(false); }

  [[nodiscard]] bool SetWritable(bool writable) {
    const unsigned long flags = MS_REMOUNT | MS_BIND | (writable ? 0 : MS_RDONLY);
    return mount(nullptr, _path.c_str(), nullptr, flags, nullptr) == 0;
  }
};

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

  // Sound as a database, and in the game's journal mode, but its rows are not the game's.
  std::filesystem::remove(file);
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, "PRAGMA journal_mode = WAL; CREATE TABLE preferences (name TEXT)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  const std::string foreign = folder.Read("save.db");
  EXPECT_THAT(Read(), IsEmpty());

  EXPECT_EQ(folder.Read("save.db.damaged-1"), "this was never a database");
  EXPECT_TRUE(folder.Read("save.db.damaged-2") == cutShort);
  EXPECT_TRUE(folder.Read("save.db.damaged-3") == foreign);
  Write({{"a", "1"}});
  EXPECT_THAT(Read(), ElementsAre(Pair("a", "1")));
}

// The disk holds each kind of save as a game left it, and is read-only when the next one starts. The folder's name
// would mean something in the URI by which SQLite is told to read a file as it is.
TEST(SqliteStorageOnAReadOnlyFolder, ReadsWhatIsThereAndTheFirstWriteOnceItIsWritableGetsThrough) {
  const std::string place = "the player's ?mode=rwc&vfs=none#%41 folder";
  using Prepare = std::function<void(const support::TemporaryFolder& folder)>;
  const auto save = [](const std::string& file, const Storage::Changes& changes) {
    SqliteStorage storage(file);
    storage.Read();
    storage.Write(changes);
  };
  const auto closedSave = [&](const support::TemporaryFolder& folder) {
    save(folder / place + "/save.db", {{"profile", "p"}, {"board", "b"}});
  };
  // The last commit is only in the log, which no checkpoint folded into the file.
  const auto killedSave = [&](const support::TemporaryFolder& folder) {
    closedSave(folder);
    const std::string file = folder / place + "/save.db";
    const pid_t game = fork();
    if (game == 0) {
      SqliteStorage storage(file);
      storage.Read();
      storage.Write({{"profile", "p2"}});
      _exit(0);
    }
    waitpid(game, nullptr, 0);
    ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
  };
  const auto damagedSave = [&](const support::TemporaryFolder& folder) {
    folder.Write(place + "/save.db", "this was never a database");
  };
  // A sound database, but not one of ours: its rows cannot be read, and the game's could not be written into it.
  const auto foreignSave = [&](const support::TemporaryFolder& folder) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / place + "/save.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(database, "CREATE TABLE preferences (name TEXT, text TEXT); INSERT INTO preferences VALUES (1, 2)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);
  };

  const struct {
    const char* start;
    Prepare prepare;
    Storage::Entries held;
    bool damaged = false;
  } starts[] = {
      {"a save closed as usual", closedSave, {{"board", "b"}, {"profile", "p"}}},
      {"a save with the log of a killed game", killedSave, {{"board", "b"}, {"profile", "p2"}}},
      {"no save", [](const support::TemporaryFolder&) {}, {}},
      {"a damaged save", damagedSave, {}, true},
      {"a database of another program's", foreignSave, {}, true},
  };
  // POSIX lets a path start with two slashes, which in a URI would begin the name of a host.
  for (const auto& [start, prepare, held, damaged] : starts)
    for (const std::string lead : {"", "/"}) {
      SCOPED_TRACE(start + (" at " + lead) + "/...");
      support::TemporaryFolder folder;
      std::filesystem::create_directory(folder / place);
      const std::string file = lead + folder / place + "/save.db";
      prepare(folder);
      const std::string found = folder.Read(place + "/save.db");
      ReadOnlyMount readOnly(folder / place);
      if (!readOnly.Mount()) GTEST_SKIP() << kCannotMount;

      SqliteStorage storage(file);
      EXPECT_EQ(storage.Read(), held);
      for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(
            [&] {
              storage.Write({{"profile", "new"}});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Read-only file system")));
      }
      EXPECT_EQ(SqliteStorage(file).Read(), held) << "a second read finds the same";

      ASSERT_TRUE(readOnly.SetWritable(true));
      storage.Write({{"profile", "new"}});
      Storage::Entries written = held;
      written["profile"] = "new";
      EXPECT_EQ(SqliteStorage(file).Read(), written);
      if (damaged) {
        EXPECT_TRUE(folder.Read(place + "/save.db.damaged-1") == found)
            << "the damaged file is moved aside once it can be";
      } else {
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1"));
      }
    }
}

// A disk of its own, small enough to fill, over a folder.
class SmallDisk : public TestMount {
 public:
  using TestMount::TestMount;

  [[nodiscard]] bool Mount() { return MountOver("tmpfs", "tmpfs", 0, "size=600k"); }

  void Fill() const {
    std::ofstream filler(_path + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  void Empty() const { std::filesystem::remove(_path + "/filler"); }
};

// The game plays on a disk that is full from the start or fills during play, changing its documents in every frame,
// and once there is room again the first write that gets through leaves on the disk everything the game holds.
TEST(SqliteStorageOnAFullDisk, PlaysOnAndTheFirstWriteThatGetsThroughHoldsEverything) {
  const auto document = [](int frame) {
    return std::string(20'000 + frame * 37 % 5000, static_cast<char>('a' + frame % 26));
  };
  const auto save = [&](const std::string& file, int frame) {
    SqliteStorage storage(file);
    storage.Read();
    storage.Write({{"profile", document(frame)}, {"board", document(frame)}, {"kept", "k"}});
  };
  const struct {
    const char* start;
    bool saved;
    bool killed;
    bool fullAtStart;
  } starts[] = {
      {"a first launch, whose play fills the disk", false, false, false},
      {"a save closed as usual, on a full disk", true, false, true},
      {"a save with the log of a killed game, on a full disk", true, true, true},
  };
  for (const auto& [start, saved, killed, fullAtStart] : starts) {
    SCOPED_TRACE(start);
    support::TemporaryFolder folder;
    SmallDisk disk(folder.Path());
    if (!disk.Mount()) GTEST_SKIP() << "this process may not mount a disk";
    const std::string file = folder / "save.db";
    if (saved) save(file, 0);
    if (killed) {
      const pid_t game = fork();
      if (game == 0) {
        save(file, 1);
        _exit(0);
      }
      waitpid(game, nullptr, 0);
    }
    if (fullAtStart) disk.Fill();

    support::LogWatch log;
    SqliteStorage storage(file);
    Preferences preferences(storage);
    EXPECT_EQ(preferences.GetString("kept"), saved ? "k" : "");
    EXPECT_EQ(preferences.GetString("profile"), saved ? document(killed ? 1 : 0) : "");
    if (!fullAtStart) disk.Fill();
    for (int frame = 0; frame < 600; ++frame) {
      preferences.SetString(frame % 2 == 0 ? "board" : "profile", document(frame));
      preferences.SetString("frame", std::to_string(frame));
      if (frame == 300) preferences.DeleteKey("kept");
      preferences.Flush();
      preferences.EndFrame();
    }
    // In SQLite's words or the system's, but saying why.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AnyOf(testing::HasSubstr("database or disk is full"),
                                                             testing::HasSubstr("No space left on device"))));
    // Whichever words the disk gave, the player is told that it is full, and where.
    ASSERT_TRUE(preferences.Failure());
    EXPECT_EQ(preferences.Failure()->fault, WriteFault::kDiskFull) << preferences.Failure()->words;
    EXPECT_EQ(preferences.Failure()->folder, folder.Path());

    disk.Empty();
    for (int frame = 0; frame < 60; ++frame) preferences.EndFrame();
    EXPECT_THAT(SqliteStorage(file).Read(),
                ElementsAre(Pair("board", document(598)), Pair("frame", "599"), Pair("profile", document(599))));
  }
}

// What a write into the folder throws, or nothing when it got through. Under root, whom the modes of files and folders
// do not stop, it writes as an ordinary user, in a process of its own.
struct Refusal {
  WriteFault fault;
  std::string words;
};

constexpr uid_t kNobody = 65534;

// Under root, hands the file or folder to the ordinary user who writes in `WriteAsThePlayer`.
void GiveToThePlayer(const std::string& path) {
  if (geteuid() == 0) {
    EXPECT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << path;
  }
}

std::optional<Refusal> WriteAsThePlayer(const std::string& file) {
  const auto attempt = [&]() -> std::optional<Refusal> {
    SqliteStorage storage(file);
    storage.Read();
    try {
      storage.Write({{"profile", std::string(50'000, 'p')}});
    } catch (const WriteError& error) {
      return Refusal{error.Fault(), error.what()};
    }
    return std::nullopt;
  };
  if (geteuid() != 0) return attempt();

  int answer[2];
  EXPECT_EQ(pipe(answer), 0);
  const pid_t player = fork();
  if (player == 0) {
    close(answer[0]);
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const std::optional<Refusal> refusal = attempt();
    const std::string said = refusal ? std::to_string(static_cast<int>(refusal->fault)) + refusal->words : "";
    if (write(answer[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(3);
    _exit(0);
  }
  close(answer[1]);
  std::string said;
  char buffer[256];
  for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(got));
  close(answer[0]);
  int status = 0;
  waitpid(player, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  if (said.empty()) return std::nullopt;
  return Refusal{static_cast<WriteFault>(said[0] - '0'), said.substr(1)};
}

// Why a write failed, in the terms that the game shows: a full disk, a folder or file that cannot be written, or else
// the words of what went wrong; and the folder of the save.
TEST(SqliteStorageFailure, SaysWhyAWriteFailed) {
  using Prepare = std::function<bool(support::TemporaryFolder & folder, const std::string& file)>;
  const auto save = [](const std::string& file) {
    SqliteStorage storage(file);
    storage.Read();
    storage.Write({{"board", "b"}});
  };
  std::optional<SmallDisk> disk;
  std::optional<ReadOnlyMount> readOnly;
  const Prepare fullDisk = [&](support::TemporaryFolder& folder, const std::string& file) {
    disk.emplace(folder.Path());
    if (!disk->Mount()) return false;
    GiveToThePlayer(folder.Path());
    save(file);
    GiveToThePlayer(file);
    disk->Fill();
    return true;
  };
  const Prepare readOnlyDisk = [&](support::TemporaryFolder& folder, const std::string& file) {
    GiveToThePlayer(folder.Path());
    save(file);
    GiveToThePlayer(file);
    readOnly.emplace(folder.Path());
    return readOnly->Mount();
  };
  const Prepare readOnlyFile = [&](support::TemporaryFolder& folder, const std::string& file) {
    GiveToThePlayer(folder.Path());
    save(file);
    GiveToThePlayer(file);
    return chmod(file.c_str(), 0444) == 0;
  };
  const Prepare readOnlyFolder = [&](support::TemporaryFolder& folder, const std::string&) {
    GiveToThePlayer(folder.Path());
    return chmod(folder.Path().c_str(), 0555) == 0;
  };
  const struct {
    const char* folder;
    Prepare prepare;
    WriteFault fault;
    const char* words;
  } cases[] = {
      {"on a full disk", fullDisk, WriteFault::kDiskFull, ""},
      {"on a read-only disk", readOnlyDisk, WriteFault::kNotWritable, "Read-only file system"},
      {"with a save that the player may only read", readOnlyFile, WriteFault::kNotWritable, ""},
      {"that the player may not write, with no save yet", readOnlyFolder, WriteFault::kNotWritable,
       "Permission denied"},
  };
  for (const auto& [name, prepare, fault, words] : cases) {
    SCOPED_TRACE(name);
    support::TemporaryFolder folder;
    const std::string file = folder / "save.db";
    if (!prepare(folder, file)) {
      ADD_FAILURE() << "this process may not make a folder " << name;
      continue;
    }
    EXPECT_EQ(SqliteStorage(file).Folder(), folder.Path());
    const std::optional<Refusal> refusal = WriteAsThePlayer(file);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->fault, fault) << refusal->words;
    EXPECT_THAT(refusal->words, HasSubstr(words));
    EXPECT_THAT(refusal->words, testing::Not(HasSubstr(folder.Path()))) << "the folder is told apart";
    readOnly.reset();
    disk.reset();
    chmod(folder.Path().c_str(), 0700);
  }

  // Whatever else refuses a write is told in its own words, such as another program that holds the file.
  support::TemporaryFolder folder;
  const std::string file = folder / "save.db";
  save(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  SqliteStorage storage(file);
  storage.Read();
  try {
    storage.Write({{"profile", "p"}});
    ADD_FAILURE() << "the write got through";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.Fault(), WriteFault::kOther);
    EXPECT_STREQ(error.what(), "database is locked");
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  storage.Write({{"profile", "p"}});
  EXPECT_EQ(SqliteStorage(file).Read()["profile"], "p");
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

// A lock needs no write access, so a read-only folder, with a lock file from an earlier game or without one, keeps a
// second game out all the same; and so does it still once it can be written again.
TEST(DataFolder, OnAReadOnlyFolderBelongsToOneGameAtATime) {
  const auto second = [](const std::string& path) {
    EXPECT_THAT([&] { DataFolder again(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  };
  for (const bool hadLockFile : {true, false}) {
    SCOPED_TRACE(hadLockFile ? "with a lock file" : "without a lock file");
    support::TemporaryFolder folder;
    if (hadLockFile) DataFolder{folder.Path()};
    ASSERT_EQ(std::filesystem::exists(folder / "lock"), hadLockFile);
    ReadOnlyMount readOnly(folder.Path());
    if (!readOnly.Mount()) GTEST_SKIP() << kCannotMount;
    {
      const DataFolder first(folder.Path());
      second(folder.Path());
      ASSERT_TRUE(readOnly.SetWritable(true));
      second(folder.Path());
    }
    EXPECT_NO_THROW(DataFolder{folder.Path()});
  }

  support::TemporaryFolder parent;
  ReadOnlyMount readOnly(parent.Path());
  if (!readOnly.Mount()) GTEST_SKIP() << kCannotMount;
  EXPECT_THAT([&] { DataFolder missing(parent / "missing"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot use the data folder")));
}

}  // namespace
}  // namespace platform::desktop
