/*
 * Trims text by characters and folds lists of floats into their largest or smallest value.
 */
#include "game/shell/helpers/value_extensions.h"

#include <algorithm>
#include <limits>

#include "engine/text/unicode.h"

namespace game::shell {

std::string StringExtensions::DeleteLastCharacter(std::string_view text) {
  // Counting characters rather than bytes removes a multi-byte letter whole.
  return text.empty() ? "" : std::string(SliceCharacters(text, 0, CountCharacters(text) - 1));
}

float FloatExtensions::GetMaxValue(std::initializer_list<float> values) {
  float largest = std::numeric_limits<float>::lowest();
  // The running value goes first because std::max returns its first argument when the other is
  // NaN.
  for (const float value : values) largest = std::max(largest, value);
  return largest;
}

float FloatExtensions::GetMinValue(std::initializer_list<float> values) {
  float smallest = std::numeric_limits<float>::max();
  for (const float value : values) smallest = std::min(smallest, value);
  return smallest;
}

}  // namespace game::shell
