#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage.h"

struct sqlite3;

namespace platform::desktop {

// Keeps the preferences in an SQLite file. A file that turns out to be damaged when it is read is moved aside, where
// the player can still get at it, and a fresh one takes its place.
class SqliteStorage final : public Storage {
 public:
  explicit SqliteStorage(std::filesystem::path file) : _file(std::move(file)) {}

  Entries Read() override;
  void Write(const Changes& changes) override;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  Entries OpenAndRead();
  void MoveAside();

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _database;
};

}  // namespace platform::desktop
