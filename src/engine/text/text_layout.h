#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"
#include "engine/ui/alignment.h"

namespace engine {

class Font;

// Everything but the text itself that decides where characters go.
struct TextSettings {
  // The box to lay out in. A side of 0 or less sets no limit.
  Vec2 extent;
  int fontSize = 40;
  Alignment align = Alignment::Center;
  float lineSpacing = 1;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  // Breaks lines that are wider than the box.
  bool wrap = false;
  // Leaves out the lines that fall below the box, but never the first.
  bool truncate = false;
  // Uses the largest size from `minSize` to `maxSize` at which the text fits the box, in place of `fontSize`.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  bool operator==(const TextSettings&) const = default;
};

struct PlacedCharacter {
  // The pen position on the baseline, from the top left corner of the box, y up.
  Vec2 origin;
  float advance = 0;
  float size = 0;
};

struct TextLine {
  // The line's characters are those from `begin` up to `end`.
  size_t begin = 0;
  size_t end = 0;
  // Without the blanks at which the line was wrapped.
  float width = 0;
  // The largest font size on the line.
  float size = 0;
  // The start of the baseline, from the top left corner of the box, y up.
  Vec2 origin;
};

// A text broken into lines, with a place for each character. Indexes count the characters a reader sees, blanks and
// line breaks included and tags not. Laying out again reuses the memory.
class TextLayout {
 public:
  // The distance between baselines at a line spacing of 1, in ems.
  static constexpr float kLineHeight = 1.2f;

  void Build(std::string_view text, const TextSettings& settings, Font& font);

  const std::vector<StyledCharacter>& Characters() const { return _characters; }
  // Parallel to Characters; meaningful for those that lie on one of Lines.
  const std::vector<PlacedCharacter>& Places() const { return _places; }
  // Never empty after Build: an empty text has one empty line.
  const std::vector<TextLine>& Lines() const { return _lines; }
  // The width of the widest line and the height of them all.
  Vec2 Size() const { return _size; }
  // The size that was used, which best fit may have chosen.
  int FontSize() const { return _fontSize; }

 private:
  int FindBestFit(const TextSettings& settings, Font& font);
  bool Flow(int fontSize, const TextSettings& settings, Font& font);
  void MeasureCharacters(const TextSettings& settings, Font& font);
  bool BreakLines(float maxWidth);
  void AddLine(size_t begin, size_t end, bool wrapped);
  void StackLines(const TextSettings& settings, float maxHeight, const Font& font);
  void Align(const TextSettings& settings);

  std::vector<StyledCharacter> _characters;
  std::vector<PlacedCharacter> _places;
  std::vector<TextLine> _lines;
  Vec2 _size;
  int _fontSize = 0;
};

}  // namespace engine
