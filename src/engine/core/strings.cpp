/*
 * Splits, joins, trims, replaces and parses text byte by byte. SplitWords builds on Trim, and the
 * three public number parsers share ParseNumber. Trim returns a view into its argument, so the
 * caller must keep that text alive; the other text functions return strings of their own.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` skips no leading blanks and stops at the first character that does not fit, so
  // "12px" ends at the "p" and is refused here.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // With ',' the text "a,,b" gives "a", "" and "b". The last piece has no separator after it and
  // is added below the loop.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  // The text is trimmed before each turn, so it starts with a word, and cutting off that word's
  // length leaves the blanks for the next Trim.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  // For " ab " the first is 1 and the last is 2, so the length is 2. A text of blanks alone gives
  // an empty view.
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, so it leaves the text as it is. The search goes on
  // behind each match and never rereads replacements: "aaa" with "aa" to "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

bool HasSubstring(std::string_view text, std::string_view piece) {
  return text.find(piece) != text.npos;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  // Bytes outside A to Z pass through, so UTF-8 sequences stay intact.
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return lower;
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<int64_t>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

}  // namespace engine
