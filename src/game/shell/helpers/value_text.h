#pragma once

#include "game/prelude.h"

// How numbers, switches and enumerations are spelt where they are stored as text: in records and in profile flags.
// Nothing here depends on the locale.
namespace game::shell::ValueText {

std::string Format(int value);
// With the fewest digits that give the same number back.
std::string Format(float value);
std::string Format(double value);
// "True" or "False".
std::string Format(bool value);
inline std::string Format(std::string_view value) {
  return std::string(value);
}
inline std::string Format(const char* value) {
  return value;
}
template <NamedEnum E>
std::string Format(E value) {
  return EnumName(value);
}

// All three accept white space around the value.
std::optional<int> ReadInt(std::string_view text);
// In any letter case.
std::optional<bool> ReadBool(std::string_view text);
// Reads as a British ledger does: a comma separates thousands ("1,5" is 15), the sign may trail, parentheses negate,
// and a pound sign is ignored.
std::optional<double> ReadNumber(std::string_view text);

}  // namespace game::shell::ValueText
