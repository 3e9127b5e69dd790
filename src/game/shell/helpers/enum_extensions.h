#pragma once

#include <stdexcept>

#include "engine/core/strings.h"
#include "game/shell/helpers/list_extensions.h"

// Enumerations by name, by position and by chance.
namespace game::shell::EnumExtensions {

// Whether the text is a name of `E`, letter case included.
template <NamedEnum E>
bool CheckAvailableParse(std::string_view text) {
  return engine::ParseEnum<E>(text).has_value();
}

// Ignores letter case, and throws for a text that is no name of `E`.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) {
    if (AsciiLower(entry.name) == AsciiLower(text)) return static_cast<E>(entry.value);
  }
  throw std::invalid_argument("no such enumeration member: " + std::string(text));
}

// The values, in ascending order.
template <NamedEnum E>
std::vector<E> GetNames() {
  std::vector<E> values = EnumValues<E>();
  std::ranges::stable_sort(values);
  return values;
}

template <NamedEnum E>
E GetRandom() {
  return ListExtensions::RandomItem(GetNames<E>());
}

template <NamedEnum E>
E GetValueEnumByIndex(int index) {
  return GetNames<E>().at(static_cast<size_t>(index));
}

}  // namespace game::shell::EnumExtensions
