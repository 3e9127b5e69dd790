/*
 * Breaks a text into lines and gives the characters their pen positions. Build parses the tags,
 * flows the text at the chosen font size, drops lines when truncating and aligns what is left. One
 * flow measures advances, breaks lines by them and stacks the lines, overwriting the places,
 * lines, size and font size left in the members by the flow before. The best-fit search relies on
 * that and runs one flow for each size it tries.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/font.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was sized to its text must hold it in spite of rounding.
constexpr float kTolerance = 0.05f;

float Limit(float side) {
  return side > 0 ? side + kTolerance : kUnlimited;
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextSettings& settings, Font& font) {
  ParseRichText(text, settings.richText, _characters);
  for (StyledCharacter& character : _characters) {
    character.style.bold |= settings.bold;
    character.style.italic |= settings.italic;
  }
  // Flows once more after a best-fit search, whose last trial may have been at a size that did not
  // fit.
  Flow(settings.bestFit ? FindBestFit(settings, font) : settings.fontSize, settings, font);
  // Stacks again before Align, because stacking resets the baselines and shrinks _size to the
  // lines that remain.
  if (settings.truncate) StackLines(settings, Limit(settings.extent.y), font);
  Align(settings);
}

// Binary search that takes a size to fit whenever a larger one does. With 10 to 40, a failure at
// 40 leads to 25 next. The minimum itself is never tried, so it is returned even when the text
// overflows at it.
int TextLayout::FindBestFit(const TextSettings& settings, Font& font) {
  if (Flow(settings.maxSize, settings, font)) return settings.maxSize;
  int low = std::min(settings.minSize, settings.maxSize);
  int high = settings.maxSize - 1;
  while (low < high) {
    // Rounds up, or low = 10 and high = 11 would try 10 forever.
    const int middle = (low + high + 1) / 2;
    if (Flow(middle, settings, font)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// Returns whether the text fits the box with all its words whole.
bool TextLayout::Flow(int fontSize, const TextSettings& settings, Font& font) {
  _fontSize = std::max(fontSize, 1);
  MeasureCharacters(settings, font);
  const bool wordsAreWhole = BreakLines(settings.wrap ? Limit(settings.extent.x) : kUnlimited);
  StackLines(settings, kUnlimited, font);
  return wordsAreWhole && _size.x <= Limit(settings.extent.x) && _size.y <= Limit(settings.extent.y);
}

void TextLayout::MeasureCharacters(const TextSettings& settings, Font& font) {
  // Sizes given by tags shrink along with the rest.
  const float fontSize = static_cast<float>(_fontSize);
  // With a maximum of 40 fitted down to 20, a tag's size of 60 becomes 30.
  const float shrink = settings.bestFit ? fontSize / static_cast<float>(std::max(settings.maxSize, 1)) : 1;
  _places.assign(_characters.size(), {});
  for (size_t i = 0; i < _characters.size(); ++i) {
    const auto& [code, style] = _characters[i];
    _places[i].size = style.size ? *style.size * shrink : fontSize;
    // Control characters other than tabs keep an advance of 0, but their size is already set.
    if (IsControl(code) && code != '\t') continue;
    float ems = font.Advance(code, style.bold);
    if (i + 1 < _characters.size()) {
      const char32_t next = _characters[i + 1].code;
      if (!IsWhiteSpace(next)) ems += font.Kerning(code, next);
    }
    _places[i].advance = ems * _places[i].size;
  }
}

// Returns false when a word had to be cut.
bool TextLayout::BreakLines(float maxWidth) {
  _lines.clear();
  bool wordsAreWhole = true;
  size_t begin = 0;
  // The latest index at which a new line may begin. It counts only while it lies past `begin`, so
  // a value from an earlier line does no harm.
  size_t lastChance = 0;
  float width = 0;
  for (size_t i = 0; i < _characters.size();) {
    const char32_t code = _characters[i].code;
    if (code == '\n') {
      AddLine(begin, i, false);
      begin = ++i;
      width = 0;
      continue;
    }
    if (i > begin && CanBreakLine(_characters[i - 1].code, code)) lastChance = i;
    width += _places[i].advance;
    // The first character is taken however wide it is, which keeps the loop moving. Blanks may
    // hang over the edge, since AddLine leaves them out of the width.
    if (width <= maxWidth || i == begin || IsWhiteSpace(code)) {
      ++i;
      continue;
    }
    if (lastChance > begin) {
      i = lastChance;
    } else {
      wordsAreWhole = false;
    }
    AddLine(begin, i, true);
    begin = i;
    width = 0;
  }
  AddLine(begin, _characters.size(), false);
  return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end, bool wrapped) {
  size_t inkEnd = end;
  while (wrapped && inkEnd > begin && IsWhiteSpace(_characters[inkEnd - 1].code)) --inkEnd;
  // A line without ink takes the current font size, so that an empty line still has height.
  TextLine line{begin, end, 0, begin == inkEnd ? static_cast<float>(_fontSize) : 0, {}};
  for (size_t i = begin; i < inkEnd; ++i) {
    line.width += _places[i].advance;
    line.size = std::max(line.size, _places[i].size);
  }
  _lines.push_back(line);
}

void TextLayout::StackLines(const TextSettings& settings, float maxHeight, const Font& font) {
  _size = {};
  float top = 0;
  for (size_t i = 0; i < _lines.size(); ++i) {
    TextLine& line = _lines[i];
    const float height = line.size * kLineHeight;
    if (i > 0 && top + height > maxHeight) {
      _lines.resize(i);
      return;
    }
    // Capitals and digits sit in the very middle of the line, which is what looks centred on a button.
    line.origin.y = -top - (height + line.size * font.CapHeight()) / 2;
    _size = {std::max(_size.x, line.width), top + height};
    top += height * settings.lineSpacing;
  }
}

// Must run once after each stacking, since it shifts the baselines in place. Spare room can be
// negative: centred text that is too wide sticks out equally on both sides.
void TextLayout::Align(const TextSettings& settings) {
  const Vec2 share = AlignmentShares(settings.align);
  for (TextLine& line : _lines) {
    line.origin.x = (settings.extent.x - line.width) * share.x;
    line.origin.y -= (settings.extent.y - _size.y) * share.y;
    Vec2 pen = line.origin;
    for (size_t i = line.begin; i < line.end; ++i) {
      _places[i].origin = pen;
      pen.x += _places[i].advance;
    }
  }
}

}  // namespace engine
