#pragma once

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "game/shell/text/text_manager.h"

namespace game::shell {

// The localized text with the values in place of "{0}", "{1}" and so on. Any other brace is left as it is, so a slip in
// a translation shows on the screen instead of failing.
template <class... Values>
std::string FormatText(int id, const Values&... values) {
  std::string text = GetText(id);
  int index = 0;
  ((text = engine::ReplaceAll(text, fmt::format("{{{}}}", index++), fmt::to_string(values))), ...);
  return text;
}

}  // namespace game::shell
