/*
 * Makes a uniquely named folder under the system's temporary directory for as long as the object
 * lives, with file contents passed through as raw bytes.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "fennimark-XXXXXX") {
  // mkdtemp fills in the six X's in place, so from here _path holds the real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& content) const {
  const std::filesystem::path file = *this / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string TemporaryFolder::Read(const std::string& name) const {
  std::ostringstream content;
  content << std::ifstream(*this / name, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace support
