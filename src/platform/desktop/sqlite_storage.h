#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage.h"

struct sqlite3;

namespace platform::desktop {

// Keeps the preferences in an SQLite file. A file that turns out to be damaged when it is read is moved aside, where
// the player can still get at it, and a fresh one takes its place.
//
// A file or folder that cannot be written, such as one on a full or read-only disk, is still read, so that the game
// plays on from its save (or from a fresh game when it has none, or when the damaged file cannot be moved aside).
// Each write then tries the file again, and the first that gets through moves a damaged file aside first.
class SqliteStorage final : public Storage {
 public:
  explicit SqliteStorage(std::filesystem::path file) : _file(std::move(file)) {}

  Entries Read() override;
  void Write(const Changes& changes) override;
  std::string Folder() const override;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  // Opens the file to read and write, moves it aside if it is damaged, and returns what it holds.
  Entries OpenToWrite();
  Entries OpenToWriteAsFound();
  // Reads the file without writing anything beside it.
  Entries ReadAsItIs();
  void MoveAside();

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _database;
  // The file was found damaged when it could not be moved aside, and a new game started without it.
  bool _keepsDamagedFile = false;
};

}  // namespace platform::desktop
