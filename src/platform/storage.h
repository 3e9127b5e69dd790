#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Where the preferences are kept between runs. Both operations throw when they fail.
class Storage {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  // A key without a text is deleted.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  virtual ~Storage() = default;

  virtual Entries Read() = 0;
  // Applies all of the changes or none.
  virtual void Write(const Changes& changes) = 0;
};

}  // namespace platform
