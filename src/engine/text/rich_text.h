#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How one run of a text looks.
struct CharacterStyle {
  // Set inside a colour tag; elsewhere the label's own colour shows.
  std::optional<Color> color;
  // Set inside a size tag.
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

struct StyledCharacter {
  char32_t code = 0;
  CharacterStyle style;
};

// Replaces `characters` with those of `text`. With `markup`, the tags <b>, <i>, <size=40> and <color=#rrggbbaa> (or
// a colour's name, quoted or not) style what they enclose and are not characters themselves. Tags nest; a closing tag
// without an opening one is dropped, and anything else between angle brackets is ordinary text.
void ParseRichText(std::string_view text, bool markup, std::vector<StyledCharacter>& characters);

}  // namespace engine
