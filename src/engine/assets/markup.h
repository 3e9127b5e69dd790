#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// An XML element. Attributes are a record of texts, each of which knows its line.
struct Markup {
  // Throws DataError.
  static Markup Parse(std::string_view text, std::string_view fileName);

  // Empty when there is none.
  std::string Attribute(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view message) const { throw DataError(attributes.Where(), message); }

  std::string tag;
  Value attributes = Value::Record();
  std::vector<Markup> children;
};

}  // namespace engine
