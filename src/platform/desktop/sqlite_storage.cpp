#include "platform/desktop/sqlite_storage.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"

namespace platform::desktop {
namespace {

struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether the player can do something about an error of the system, by its number.
WriteFault FaultOfCause(int cause) {
  if (cause == ENOSPC || cause == EDQUOT) return WriteFault::kDiskFull;
  if (cause == EACCES || cause == EPERM || cause == EROFS) return WriteFault::kNotWritable;
  return WriteFault::kOther;
}

WriteFault FaultOf(int result, int cause) {
  if ((result & 0xff) == SQLITE_FULL) return WriteFault::kDiskFull;
  if ((result & 0xff) == SQLITE_READONLY || (result & 0xff) == SQLITE_PERM) return WriteFault::kNotWritable;
  return FaultOfCause(cause);
}

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the file's format or schema is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedFile(sqlite3_errmsg(database));
  }
  // SQLite's words for a failure of the system ("disk I/O error", "unable to open database file") leave out why, as
  // on a full disk, where the player can do something about it.
  const int cause = sqlite3_system_errno(database);
  if (cause != 0 && ((result & 0xff) == SQLITE_IOERR || (result & 0xff) == SQLITE_CANTOPEN)) {
    throw WriteError(FaultOf(result, cause), fmt::format("{} ({})", sqlite3_errmsg(database), std::strerror(cause)));
  }
  throw WriteError(FaultOf(result, cause), sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    Check(_database, sqlite3_prepare_v2(_database, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  // The text must outlive the statement.
  Statement& Bind(int index, const std::string& text) {
    Check(_database, sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
  }

  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(_statement);
    Check(_database, result);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
  }

 private:
  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
  if (Statement check(database, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
    throw DamagedFile("the integrity check failed");
  }
}

Storage::Entries SelectAll(sqlite3* database) {
  Storage::Entries entries;
  for (Statement select(database, "SELECT key, value FROM preferences"); select.Step();) {
    entries.emplace(select.Text(0), select.Text(1));
  }
  return entries;
}

// A name that SQLite reads as a URI, with every character of the path that could mean something there escaped. An
// absolute path gets an empty authority before it: a path may start with two slashes, which after "file:" alone would
// be read as the name of a host.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
  std::string uri = file.is_absolute() ? "file://" : "file:";
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("/._-~").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      uri += fmt::format("%{:02X}", byte);
    }
  }
  return fmt::format("{}?{}", uri, query);
}

}  // namespace

void SqliteStorage::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

Storage::Entries SqliteStorage::Read() {
  _keepsDamagedFile = false;
  try {
    return OpenToWrite();
  } catch (const std::runtime_error& refused) {
    _database.reset();
    // Whatever stands in the way of writing, the saved game may still be read; the first write says what is wrong.
    try {
      return ReadAsItIs();
    } catch (const DamagedFile&) {
      engine::LogWarning(
          "The saved game {} is damaged, and cannot be moved aside for now ({}). A new game was started.",
          _file.string(), refused.what());
      _keepsDamagedFile = true;
      return {};
    } catch (const std::runtime_error&) {
      throw std::runtime_error(fmt::format("cannot open the saved game {}: {}", _file.string(), refused.what()));
    }
  }
}

void SqliteStorage::Write(const Changes& changes) {
  // After a file that could not be opened to write, each write tries it again, as it may be writable by now.
  if (!_database) {
    try {
      // The new game must not be written into the damaged file, whatever a writer makes of that file now.
      if (_keepsDamagedFile) {
        MoveAside();
        _keepsDamagedFile = false;
      }
      OpenToWrite();
    } catch (const std::runtime_error& error) {
      _database.reset();
      // SQLite's words for a folder that refuses files ("unable to open database file") leave out why.
      const std::filesystem::path folder = _file.parent_path().empty() ? "." : _file.parent_path();
      if (access(folder.c_str(), W_OK) != 0) {
        const int cause = errno;
        throw WriteError(FaultOfCause(cause), std::strerror(cause));
      }
      const auto* known = dynamic_cast<const WriteError*>(&error);
      throw WriteError(known ? known->Fault() : WriteFault::kOther, error.what());
    }
  }

  sqlite3* database = _database.get();
  Execute(database, "BEGIN IMMEDIATE");
  try {
    for (const auto& [key, text] : changes) {
      if (text) {
        Statement(database, "REPLACE INTO preferences (key, value) VALUES (?, ?)").Bind(1, key).Bind(2, *text).Step();
      } else {
        Statement(database, "DELETE FROM preferences WHERE key = ?").Bind(1, key).Step();
      }
    }
    Execute(database, "COMMIT");
  } catch (...) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

Storage::Entries SqliteStorage::OpenToWrite() {
  try {
    return OpenToWriteAsFound();
  } catch (const DamagedFile&) {
    MoveAside();
    return OpenToWriteAsFound();
  }
}

Storage::Entries SqliteStorage::OpenToWriteAsFound() {
  _database.reset();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(_file.c_str(), &database);
  _database.reset(database);
  Check(database, opened);

  // With a write-ahead log, a commit is atomic without making the frame wait for the disk.
  Execute(database,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  CheckIntegrity(database);
  // SQLite opens a file that it may not write to read it, and only the first write would fail.
  if (sqlite3_db_readonly(database, "main") != 0)
    throw WriteError(WriteFault::kNotWritable, "the file can only be read");
  return SelectAll(database);
}

Storage::Entries SqliteStorage::ReadAsItIs() {
  std::error_code error;
  if (!std::filesystem::exists(_file, error)) {
    if (error) throw std::runtime_error(error.message());
    return {};
  }
  // SQLite reads the log of a file in write-ahead mode only with the index beside it, which it cannot make in a
  // folder that refuses writes. Without a log, the file alone holds every commit and can be read as it stands; with
  // one, both the log and its index must be there.
  const uintmax_t logSize = std::filesystem::file_size(_file.string() + "-wal", error);
  const bool hasLog = !error && logSize > 0;
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(FileUri(_file, hasLog ? "mode=ro" : "immutable=1").c_str(), &database,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, Closer> reading(database);
  // Opening reads nothing of the file yet, so its failure says nothing about the file's contents.
  if (opened != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
  CheckIntegrity(database);
  // A file that never got as far as the table holds nothing yet.
  if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'").Step()) {
    return {};
  }
  return SelectAll(database);
}

std::string SqliteStorage::Folder() const {
  return (_file.parent_path().empty() ? std::filesystem::current_path() : _file.parent_path()).string();
}

void SqliteStorage::MoveAside() {
  // Closing would fold the log into the damaged file and delete it; keep both as they were found.
  if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _database.reset();
  if (!std::filesystem::exists(_file)) return;

  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", _file.string(), number);
  }
  for (const char* ending : {"", "-wal", "-shm"}) {
    const std::string part = _file.string() + ending;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + ending);
  }
  engine::LogWarning("The saved game was damaged. It is kept as {}, and a new one was started.", aside);
}

}  // namespace platform::desktop
