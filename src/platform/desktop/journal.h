#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform::desktop {

// A file of lines with a size cap. A full file becomes "<name>.1", replacing the one before, and a new one starts.
// Nothing depends on a journal, so a line that cannot be written is dropped.
class Journal {
 public:
  static constexpr uintmax_t kDefaultCap = 1 << 20;

  explicit Journal(std::filesystem::path file, uintmax_t cap = kDefaultCap) : _file(std::move(file)), _cap(cap) {}

  void Append(std::string_view line);

 private:
  std::filesystem::path _file;
  uintmax_t _cap;
};

}  // namespace platform::desktop
