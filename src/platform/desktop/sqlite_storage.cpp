#include "platform/desktop/sqlite_storage.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace platform::desktop {
namespace {

struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the file's format or schema is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedFile(sqlite3_errmsg(database));
  }
  throw std::runtime_error(sqlite3_errmsg(database));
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

}  // namespace

void SqliteStorage::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

Storage::Entries SqliteStorage::Read() {
  try {
    return OpenAndRead();
  } catch (const DamagedFile&) {
    MoveAside();
    return OpenAndRead();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot open the saved game {}: {}", _file.string(), error.what()));
  }
}

void SqliteStorage::Write(const Changes& changes) {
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

Storage::Entries SqliteStorage::OpenAndRead() {
  _database.reset();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(_file.c_str(), &database);
  _database.reset(database);
  Check(database, opened);

  // With a write-ahead log, a commit is atomic without making the frame wait for the disk.
  Execute(database,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  if (Statement check(database, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
    throw DamagedFile("the integrity check failed");
  }

  Entries entries;
  for (Statement select(database, "SELECT key, value FROM preferences"); select.Step();) {
    entries.emplace(select.Text(0), select.Text(1));
  }
  return entries;
}

void SqliteStorage::MoveAside() {
  // Closing would fold the log into the damaged file and delete it; keep both as they were found.
  sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _database.reset();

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
