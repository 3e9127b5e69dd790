/*
 * Splits a text into characters, each carrying the style in force where it stands. ParseRichText
 * offers whatever lies between angle brackets to OpenTags, which either updates its open tags or
 * refuses, and refused text is kept as characters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},  {"cyan", "#00ffff"},    {"green", "#008000"},  {"grey", "#808080"},
    {"red", "#ff0000"},   {"white", "#ffffff"}, {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"yellow", "#ffff00"}};

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
  // Setting bit 0x20 turns an ASCII capital into its small letter, 'B' (0x42) into 'b' (0x62), so
  // tags match in either case. The second word must already be in lower case.
  return std::ranges::equal(text, lowerCaseWord, [](char a, char b) { return (a | 0x20) == b; });
}

std::optional<Color> ParseTagColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors) {
    if (IsWord(value, name)) value = hex;
  }
  return Color::Parse(value);
}

std::optional<float> ParseTagSize(std::string_view value) {
  const int size = ParseInt(value).value_or(0);
  return size > 0 ? std::optional(static_cast<float>(size)) : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // Takes what stands between the angle brackets; false when that is no tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return Open(tag);
    std::string_view value = tag.substr(equals + 1);
    // The length check keeps a lone quote, which is both first and last, from being taken for a
    // pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return Open(tag.substr(0, equals), value);
  }

  CharacterStyle Style() const {
    CharacterStyle style;
    // The innermost tag decides, even when its value could not be read: inside a red tag, an
    // unreadable colour shows the label's own, and red returns once it is closed.
    if (!_colors.empty()) style.color = _colors.back();
    if (!_sizes.empty()) style.size = _sizes.back();
    style.bold = _bold > 0;
    style.italic = _italic > 0;
    return style;
  }

 private:
  bool Open(std::string_view name) {
    if (IsWord(name, "b")) {
      ++_bold;
    } else if (IsWord(name, "i")) {
      ++_italic;
    } else {
      return false;
    }
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (IsWord(name, "color")) {
      _colors.push_back(ParseTagColor(value));
    } else if (IsWord(name, "size")) {
      _sizes.push_back(ParseTagSize(value));
    } else {
      return false;
    }
    return true;
  }

  bool Close(std::string_view name) {
    if (IsWord(name, "b")) {
      // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
      _bold = std::max(_bold - 1, 0);
    } else if (IsWord(name, "i")) {
      _italic = std::max(_italic - 1, 0);
    } else if (IsWord(name, "color")) {
      if (!_colors.empty()) _colors.pop_back();
    } else if (IsWord(name, "size")) {
      if (!_sizes.empty()) _sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  // A value that cannot be read still opens its tag, and stands for the label's own.
  std::vector<std::optional<Color>> _colors;
  std::vector<std::optional<float>> _sizes;
  int _bold = 0;
  int _italic = 0;
};

}  // namespace

void ParseRichText(std::string_view text, bool markup, std::vector<StyledCharacter>& characters) {
  characters.clear();
  OpenTags tags;
  for (size_t offset = 0; offset < text.size();) {
    if (markup && text[offset] == '<') {
      // Another '<' before any '>' makes the first one ordinary: in "a < b <i>" only the second
      // starts a tag.
      const size_t end = text.find_first_of("<>", offset + 1);
      if (end != std::string_view::npos && text[end] == '>' && tags.Apply(text.substr(offset + 1, end - offset - 1))) {
        offset = end + 1;
        continue;
      }
    }
    // The loop has no step of its own and relies on NextCharacter to move the offset on.
    characters.push_back({NextCharacter(text, offset), tags.Style()});
  }
}

}  // namespace engine
