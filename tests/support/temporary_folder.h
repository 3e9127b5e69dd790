#pragma once

#include <string>

namespace support {

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

  // Writes a file, and the folders above it.
  void Write(const std::string& name, const std::string& content) const;
  // The empty text when there is no such file.
  std::string Read(const std::string& name) const;

 private:
  std::string _path;
};

}  // namespace support
