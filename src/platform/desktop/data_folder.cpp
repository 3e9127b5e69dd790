#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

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
  if (!error) _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_lock < 0) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", _path.string(),
                                         error ? error.message() : std::strerror(errno)));
  }
  // The kernel drops the lock with the process, so a crash leaves nothing stale behind.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_lock);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", _path.string()));
  }
}

DataFolder::~DataFolder() {
  close(_lock);
}

std::filesystem::path DefaultDataFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DefaultConfigFile() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "config.json";
}

}  // namespace platform::desktop
