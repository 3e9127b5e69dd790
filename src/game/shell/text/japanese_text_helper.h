#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

// Japanese has no blanks to wrap at. These break it where its typesetting rules allow: no closing bracket, small kana
// or punctuation starts a line, no opening bracket ends one, and numbers, dashes and ellipses stay whole.
namespace game::shell::JapaneseTextHelper {

// What a reader sees as one character, with the rich-text tags that are open around it.
struct Character {
  // Its bytes in the source are those from `Start` up to `End`.
  size_t Start = 0;
  size_t End = 0;
  std::string Value;
  std::string OpeningTags;
  std::string ClosingTags;
};

std::vector<Character> GetCharacters(std::string_view source, bool richText);

// Whether a line may end between the two characters.
bool CanSeparate(std::string_view previous, std::string_view next);

// The source with the line breaks that it needs in this label. A label that does not wrap needs none.
std::string Wrap(std::string_view source, Ref<Text> label);
// With `fitShortLine`, a best-fit label's text that would leave up to three characters on a second line stays unbroken
// if some font size holds it, and a text that is broken keeps its lines. `fittedSize` is then the largest size the
// label may take, or else 0.
std::string Wrap(std::string_view source, Ref<Text> label, bool fitShortLine, int& fittedSize);

}  // namespace game::shell::JapaneseTextHelper
