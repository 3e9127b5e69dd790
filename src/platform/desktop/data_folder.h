#pragma once

#include <filesystem>

namespace platform::desktop {

// The folder with the saved game and the journals, which belongs to one running game at a time.
class DataFolder {
 public:
  // Creates the folder and locks it. Throws when the folder cannot be made or read, or when another instance holds
  // the lock. A folder that can be read but not written is taken all the same: the game plays on what it holds and
  // saves once it can.
  explicit DataFolder(const std::filesystem::path& path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  // The lock file, or -1 when there is none and none can be made.
  int _lockFile = -1;
  int _folder = -1;
};

// Both follow the XDG base directory rules.
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultConfigFile();

}  // namespace platform::desktop
