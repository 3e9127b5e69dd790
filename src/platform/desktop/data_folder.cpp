#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/desktop/start_failure.h"

namespace platform::desktop {
namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("there is no home folder; set HOME");
}

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  return (value && value[0] == '/' ? std::filesystem::path(value) : HomeFolder() / underHome) / "fennimark";
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
  std::error_code error;
  std::filesystem::create_directories(_path, error);
  if (!error) _folder = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_folder < 0) {
    throw StartFailure(fmt::format("cannot use the data folder {}: {}", _path.string(),
                                   error ? error.message() : std::strerror(errno)),
                       "Check that you may open this folder and write in it, or start the game with --data-dir "
                       "and a folder of your own.");
  }

  // A lock needs no write access. So on a folder that cannot be written for now, the lock file is locked as it was
  // found, and when there is none the folder itself still keeps a second game out: once the folder can be written
  // again, two games would each save their own play into it, and the documents of the one would land among the
  // other's. Every game also locks the folder, so that one that came later on a writable folder sees the first.
  // The lock file stays the main lock, since some network file systems lock only files that are open for writing.
  const std::filesystem::path lockFile = _path / "lock";
  _lockFile = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_lockFile < 0) _lockFile = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  // The kernel drops the locks with the process, so a crash leaves nothing stale behind. A file system that cannot
  // lock at all does without.
  for (const int locked : {_lockFile, _folder}) {
    if (locked >= 0 && flock(locked, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      if (_lockFile >= 0) close(_lockFile);
      close(_folder);
      throw StartFailure(fmt::format("the game is already running on the data folder {}", _path.string()),
                         "Fennimark is already open: switch to its window. If it is still closing, wait a moment "
                         "and start the game again.");
    }
  }
}

DataFolder::~DataFolder() {
  if (_lockFile >= 0) close(_lockFile);
  close(_folder);
}

std::filesystem::path DefaultDataFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DefaultConfigFile() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "config.json";
}

}  // namespace platform::desktop
