#pragma once

#include <filesystem>

namespace platform::desktop {

// The folder with the saved game and the journals, which belongs to one running game at a time.
class DataFolder {
 public:
  // Creates the folder and locks it. Throws when that fails, or when another instance holds the lock.
  explicit DataFolder(const std::filesystem::path& path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

// Both follow the XDG base directory rules.
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultConfigFile();

}  // namespace platform::desktop
