#pragma once

#include <string>
#include <string_view>

#include "support/place.h"

namespace drive {

// Reads a command's line from left to right. Each read throws when what it expects is not there.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool Empty() const { return _rest.empty(); }

  // Up to the next blank, or a text in double quotes.
  std::string Word();
  double Number();
  double NumberOr(double fallback) { return Empty() ? fallback : Number(); }
  // Seconds, or a number followed by s, m, h or d.
  double Duration();
  // "X,Y" or the name of an object.
  support::Place Place();
  // All that is left, as it stands.
  std::string Rest();

 private:
  void Skip(size_t count);

  std::string_view _rest;
};

}  // namespace drive
