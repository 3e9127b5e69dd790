/*
 * Breaks text into lines by measuring it with the label's own settings. The source is first cut
 * into characters that carry their open rich-text tags, so that a stretch of it can be measured on
 * its own. A greedy scan then collects the characters at which lines overflow, backing up to the
 * last permitted place, and line breaks are inserted there. For best-fit labels a last step picks
 * a font size to match: one that holds everything on a single line, or one that keeps the broken
 * lines as they are.
 */
#include "game/shell/text/japanese_text_helper.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace game::shell::JapaneseTextHelper {
namespace {

constexpr std::u32string_view kForbiddenStart =
    U")]）］｝〕〉》」』】〙〗〟’｠»ヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻‐゠–〜?!！？‼⁇⁈⁉・、:：;；,，。.";
constexpr std::u32string_view kForbiddenEnd = U"([（［｛〔〈《「『【〘〖〝‘｟«";
constexpr std::u32string_view kUnseparated = U"—…‥〳〴〵";
// An accidental edit of the sets, or a source file read in the wrong encoding, stops the build
// here.
static_assert(kForbiddenStart.size() == 84 && kForbiddenEnd.size() == 17 && kUnseparated.size() == 6);

constexpr std::string_view kRichTagNames[] = {"b", "i", "size", "color", "material"};

// A best-fit label is broken for a size a little below its largest, which it can still shrink to.
constexpr float kBestFitShare = 0.85f;
constexpr int kLongestDanglingLine = 3;

struct RichTag {
  std::string_view source;
  std::string name;
  bool isClosing = false;
};

// The tag that the text starts with, if any.
std::optional<RichTag> ReadRichTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Another "<" before any ">" means that the first one was plain text, as in "< b <i>".
  const size_t end = text.find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;

  const bool isClosing = text.starts_with("</");
  // "</b>" leaves "b"; "<size=20>" leaves "size=20", whose name is "size".
  const std::string_view inside = text.substr(0, end).substr(isClosing ? 2 : 1);
  const std::string name = AsciiLower(inside.substr(0, inside.find('=')));
  // "<size=>" is longer than its name by just the equals sign, and stays plain text.
  const bool lacksValue = inside.size() == name.size() + 1;
  if (lacksValue || std::ranges::count(kRichTagNames, name) == 0) return std::nullopt;
  return RichTag{text.substr(0, end + 1), name, isClosing};
}

// A closing tag ends the innermost open tag of its name, even if others were opened inside that
// one; without a partner it changes nothing.
void ApplyRichTag(const RichTag& tag, std::vector<RichTag>& open) {
  if (!tag.isClosing) return open.push_back(tag);
  const auto last = std::ranges::find(open.rbegin(), open.rend(), tag.name, &RichTag::name);
  // The base of a reverse iterator lies one past its element, hence the step before taking it.
  if (last != open.rend()) open.erase(std::next(last).base());
}

bool IsIn(std::u32string_view set, char32_t character) {
  return set.find(character) != set.npos;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != text.npos;
}

// The label's settings for a text that has all the room it wants.
TextSettings Unbounded(const Text& label, int fontSize) {
  TextSettings settings = label.Settings();
  settings.extent = kZero;
  settings.fontSize = fontSize;
  settings.bestFit = settings.wrap = settings.truncate = false;
  return settings;
}

int BreakingFontSize(const Text& label) {
  if (!label.IsBestFit()) return label.FontSize();
  // A maximum of 40 gives 34, unless the minimum is larger still.
  return std::max(RoundToInt(static_cast<float>(label.BestFitMaxSize()) * kBestFitShare), label.BestFitMinSize());
}

// The indexes of the characters that have to begin a new line.
std::vector<size_t> FindBreaks(std::string_view source, const std::vector<Character>& characters, const Text& label) {
  const TextSettings settings = Unbounded(label, BreakingFontSize(label));
  const auto overflows = [&](const Character& first, const Character& last) {
    // Tags that change within the line are part of this stretch, so only those open at its two
    // ends have to be added.
    const std::string_view line = source.substr(first.Start, last.End - first.Start);
    return Text::Measure(first.OpeningTags + std::string(line) + last.ClosingTags, settings).x > label.Node().Size().x;
  };

  std::vector<size_t> breaks;
  size_t lineStart = 0;
  // The last place where a line may begin. At or before `lineStart` it belongs to an earlier line
  // and does not count.
  size_t candidate = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    // The source's own line breaks start a new line without being recorded, as they need no
    // insertion.
    if (HasLineBreak(characters[i].Value)) {
      lineStart = i + 1;
    } else if (i > lineStart) {
      if (CanSeparate(characters[i - 1].Value, characters[i].Value)) candidate = i;
      if (!overflows(characters[lineStart], characters[i])) continue;
      // The scan goes back to the new line's start.
      if (candidate > lineStart) i = candidate;
      // If the line offered no permitted place, `i` is still the overflowing character and the cut
      // comes right before it. The loop goes on after `i`, so each line keeps at least one
      // character, however narrow the label.
      lineStart = breaks.emplace_back(i);
    }
  }
  return breaks;
}

bool IsDangling(std::span<const Character> line) {
  // Blanks do not count, and a line of nothing else is not dangling.
  const auto visible = std::ranges::count_if(
      line, [](const Character& character) { return !std::ranges::all_of(DecodeUtf8(character.Value), IsWhiteSpace); });
  return visible >= 1 && visible <= kLongestDanglingLine;
}

// The largest size that holds the text on one line, or 0.
int FitOnOneLine(std::string_view source, const Text& label) {
  const Vec2 room = label.Node().Size();
  // Sizes stop at 1 because 0 is the answer for no fit.
  for (int size = label.BestFitMaxSize(); size >= std::max(label.BestFitMinSize(), 1); --size) {
    const Vec2 needed = Text::Measure(source, Unbounded(label, size));
    if (needed.x <= room.x && needed.y <= room.y) return size;
  }
  return 0;
}

// The largest size, down to the one the breaks were found at, at which no line of the broken text is wider than the
// label. Best fit would otherwise take a larger size and wrap the lines again wherever they overflow, even inside a
// word. 0 when the largest size already keeps them.
int KeepBrokenLines(std::string_view broken, const Text& label) {
  const int smallest = BreakingFontSize(label);
  // With a maximum of 40 and a breaking size of 34, sizes 40 to 35 are tried and 34 is what
  // remains.
  for (int size = label.BestFitMaxSize(); size > smallest; --size) {
    if (Text::Measure(broken, Unbounded(label, size)).x <= label.Node().Size().x) {
      return size == label.BestFitMaxSize() ? 0 : size;
    }
  }
  return smallest;
}

}  // namespace

std::vector<Character> GetCharacters(std::string_view source, bool richText) {
  std::vector<Character> characters;
  std::vector<RichTag> open;
  for (size_t offset = 0; offset < source.size();) {
    const std::string_view rest = source.substr(offset);
    if (const std::optional<RichTag> tag = richText ? ReadRichTag(rest) : std::nullopt) {
      // Tags yield no character of their own; their bytes lie outside the `Start` to `End` ranges.
      ApplyRichTag(*tag, open);
      offset += tag->source.size();
      continue;
    }
    Character& character = characters.emplace_back();
    character.Value = rest.substr(0, TextElementLength(rest));
    character.Start = offset;
    character.End = offset += character.Value.size();
    for (const RichTag& tag : open) {
      character.OpeningTags += tag.source;
      // Put in front, so that the innermost closes first: "<b><i>" gives "</i></b>".
      character.ClosingTags.insert(0, "</" + tag.name + ">");
    }
  }
  return characters;
}

bool CanSeparate(std::string_view previous, std::string_view next) {
  if (previous.empty() || next.empty()) return true;
  // One character may consist of several code points; the two that meet at the break decide.
  const char32_t before = DecodeUtf8(previous).back();
  const char32_t after = DecodeUtf8(next).front();
  if (IsIn(kForbiddenEnd, before) || IsIn(kForbiddenStart, after)) return false;
  if (IsIn(kUnseparated, before) && IsIn(kUnseparated, after)) return false;
  return !(IsDecimalDigit(before) && IsDecimalDigit(after));
}

std::string Wrap(std::string_view source, Ref<Text> label) {
  int fittedSize = 0;
  return Wrap(source, label, false, fittedSize);
}

std::string Wrap(std::string_view source, Ref<Text> label, bool fitShortLine, int& fittedSize) {
  fittedSize = 0;
  std::string result(source);
  if (!label || !label->Wraps() || label->Node().Size().x <= 0) return result;

  const std::vector<Character> characters = GetCharacters(source, label->IsRichText());
  const std::vector<size_t> breaks = FindBreaks(source, characters, *label);
  // Only a text with a single inserted break and none of its own can be pulled back onto one line.
  if (fitShortLine && label->IsBestFit() && breaks.size() == 1 && !HasLineBreak(source) &&
      IsDangling(std::span(characters).subspan(breaks.front()))) {
    fittedSize = FitOnOneLine(source, *label);
    if (fittedSize > 0) return result;
  }
  // From last to first, because an insertion shifts everything behind it and the earlier `Start`
  // offsets must stay valid.
  for (auto each = breaks.rbegin(); each != breaks.rend(); ++each) result.insert(characters[*each].Start, "\n");
  if (fitShortLine && label->IsBestFit()) fittedSize = KeepBrokenLines(result, *label);
  return result;
}

}  // namespace game::shell::JapaneseTextHelper
