/*
 * Parses the text of an enum declaration into name and value pairs, which look-ups then scan in
 * declared order, so the first of two names with equal values is the one given.
 */
#include "engine/core/named_enum.h"

#include "engine/core/strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string& entry : Split(declaration, ',')) {
    const std::vector<std::string> sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    // Later entries count on from here: "None, Crystals, Energy = 5, Coins" gives 0, 1, 5 and 6.
    if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
    _entries.push_back({std::string(Trim(sides[0])), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Entry& entry : _entries) {
    if (entry.value == value) return entry.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : _entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
