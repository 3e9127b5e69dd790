#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/markup.h"
#include "engine/core/class_registry.h"

namespace engine {

// One object of a template after parameters, `extends` and overrides have been worked in: plain data, ready to build.
struct Blueprint {
  struct Piece {
    const ClassInfo* type;
    Value fields;
  };

  // Throws DataError.
  static Blueprint Expand(const Markup& root);

  Value attributes = Value::Record();
  std::vector<Piece> components;
  std::vector<Blueprint> children;
};

}  // namespace engine
