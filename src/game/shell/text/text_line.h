#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game::shell {

// Reads one line of a localization file: an id, a blank and the text, in which "\n" is a line break. Comments and lines
// without a text are skipped, and a later line takes the place of an earlier one with its id.
void ReadTextLine(std::string_view line, std::map<int, std::string>& texts);

}  // namespace game::shell
