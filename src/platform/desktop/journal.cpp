/*
 * Appends lines to a file, renaming it before it would reach its cap.
 */
#include "platform/desktop/journal.h"

#include <fstream>

namespace platform::desktop {

void Journal::Append(std::string_view line) {
  if (line.size() >= _cap) return;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(_file, error);
  // `>=` counts the newline: 60 bytes and a line of 40 would make 101 under a cap of 100.
  if (!error && size + line.size() >= _cap) {
    std::filesystem::rename(_file, _file.string() + ".1", error);
    if (error) return;
  }
  std::ofstream(_file, std::ios::app) << line << '\n';
}

}  // namespace platform::desktop
