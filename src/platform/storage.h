#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Why a write failed, as far as the player can do something about it.
enum class WriteFault {
  // Nothing the player can mend by hand: the error's own words say what happened.
  kOther,
  kDiskFull,
  // The folder or the file refuses writes: no permission, a read-only disk or a read-only file.
  kNotWritable,
};

// What a storage throws when a write fails. `what()` holds the error's own words, without the name of the file.
class WriteError : public std::runtime_error {
 public:
  WriteError(WriteFault fault, const std::string& words) : std::runtime_error(words), _fault(fault) {}

  WriteFault Fault() const { return _fault; }

 private:
  WriteFault _fault;
};

// Where the preferences are kept between runs. Both operations throw when they fail; a failed write throws a
// `WriteError`, or a plain exception when it knows no more.
class Storage {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  // A key without a text is deleted.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  virtual ~Storage() = default;

  virtual Entries Read() = 0;
  // Applies all of the changes or none.
  virtual void Write(const Changes& changes) = 0;
  // The folder that holds the save, as the player would look for it.
  virtual std::string Folder() const = 0;
};

}  // namespace platform
