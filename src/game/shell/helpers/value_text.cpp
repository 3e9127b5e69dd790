/*
 * Writes values as text and reads them back, with an empty optional for text that does not fit.
 * ReadNumber is the lenient reader: it strips pound signs, white space, one sign and the thousands
 * commas before ParseDouble sees the rest. The Take helpers shorten the caller's view only when
 * they find a match.
 */
#include "game/shell/helpers/value_text.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace game::shell::ValueText {
namespace {

constexpr std::string_view kInfinity = "Infinity";

template <class Real>
std::string FormatReal(Real value) {
  // fmt would write "inf", which ReadNumber does not accept.
  if (std::isinf(value)) return (value < 0 ? "-" : "") + std::string(kInfinity);
  return fmt::format("{}", value);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Removes one sign, in whichever form it is written, and says whether it was a minus.
bool TakeSign(std::string_view& text) {
  // Both parentheses must be there: "(5)" becomes "5" and counts as minus, while "(5" keeps its
  // parenthesis and is refused by ReadNumber.
  if (text.starts_with('(') && TakeSuffix(text, ")")) return TakePrefix(text, "(");
  if (TakePrefix(text, "+") || TakeSuffix(text, "+")) return false;
  return TakePrefix(text, "-") || TakeSuffix(text, "-");
}

}  // namespace

std::string Format(int value) {
  return std::to_string(value);
}

std::string Format(float value) {
  return FormatReal(value);
}

std::string Format(double value) {
  return FormatReal(value);
}

std::string Format(bool value) {
  return value ? "True" : "False";
}

std::optional<int> ReadInt(std::string_view text) {
  text = Trim(text);
  // The plus goes only when a digit follows, so "+5" becomes "5" but "+-5" is left as it is.
  if (text.size() > 1 && IsDigit(text[1])) TakePrefix(text, "+");
  return ParseInt(text);
}

std::optional<bool> ReadBool(std::string_view text) {
  const std::string word = AsciiLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::optional<double> ReadNumber(std::string_view text) {
  const std::string withoutCurrency = ReplaceAll(text, "£", "");
  // `text` now points into `withoutCurrency`, which must outlive it.
  text = Trim(withoutCurrency);
  const double sign = TakeSign(text) ? -1 : 1;
  // Removing the sign can expose more white space, as in "- 5".
  text = Trim(text);
  if (text == kInfinity) return sign * std::numeric_limits<double>::infinity();
  // Refuses a second sign, as in "--5", and words such as "nan".
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

  const size_t wholeLength = std::min(text.find_first_of(".eE"), text.size());
  const std::optional<double> value =
      ParseDouble(ReplaceAll(text.substr(0, wholeLength), ",", "").append(text.substr(wholeLength)));
  return value ? std::optional(sign * *value) : std::nullopt;
}

}  // namespace game::shell::ValueText
