/*
 * Splits a line at its first blank and stores the text under its id in the caller's map.
 */
#include "game/shell/text/text_line.h"

#include "engine/core/strings.h"
#include "game/shell/helpers/value_text.h"
#include "game/shell/log.h"

namespace game::shell {

void ReadTextLine(std::string_view line, std::map<int, std::string>& texts) {
  const size_t blank = line.find(' ');
  if (blank == 0 || blank == line.npos || HasSubstring(line, "//") || HasSubstring(line, "--/")) return;

  const std::optional<int> id = ValueText::ReadInt(line.substr(0, blank));
  if (!id) Log::Assert("no text id in the line \"{}\"", line);
  std::string_view text = line.substr(blank + 1);
  // Takes off a single blank; of two at the end, one stays.
  if (text.ends_with(' ')) text.remove_suffix(1);
  // After the report, an unreadable id counts as 0.
  texts[id.value_or(0)] = ReplaceAll(text, "\\n", "\n");
}

}  // namespace game::shell
