#include <fmt/core.h>

#include <cmath>

#include "engine/core/strings.h"
#include "engine/text/unicode.h"
#include "game/shell/helpers/color_extensions.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/text/text_manager.h"

namespace game::shell::CommonFunctions {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr int kDayText = 34;
constexpr int kHourText = 35;
constexpr int kMinuteText = 36;
constexpr int kSecondText = 37;

constexpr Color kHighlight{33 / 255.f, 132 / 255.f, 225 / 255.f, 1};
constexpr size_t kGroupDigits = 3;
constexpr size_t kCentDigits = 2;
constexpr std::string_view kDigits = "0123456789";

// How many digits stand in a row from `offset` on.
size_t CountDigits(std::string_view text, size_t offset) {
  return std::min(text.find_first_not_of(kDigits, offset), text.size()) - offset;
}

// Stores also group digits with the two blanks that do not break.
bool IsBlank(char32_t character) {
  return IsWhiteSpace(character) || character == U'\u00a0' || character == U'\u202f';
}

// A blank, comma or point between a digit and exactly three more can only be grouping them.
std::string WithoutGroupSeparators(std::string_view text) {
  std::string result;
  bool followsDigit = false;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCharacter(text, offset);
    const bool isSeparator = character == ',' || character == '.' || IsBlank(character);
    if (!(followsDigit && isSeparator && CountDigits(text, offset) == kGroupDigits)) AppendUtf8(result, character);
    followsDigit = character >= '0' && character <= '9';
  }
  return result;
}

std::string FirstWord(std::string_view text) {
  std::string word;
  for (const char32_t character : DecodeUtf8(text)) {
    if (word.empty() && IsBlank(character)) continue;
    if (!IsLetter(character)) break;
    AppendUtf8(word, character);
  }
  return word;
}

}  // namespace

std::string TimeString(double seconds, bool /*isShortFormat*/) {
  const int s = std::isfinite(seconds) ? std::max(ToInt(seconds), 0) : 0;
  if (s < kMinute) return fmt::format("00:{:02}", s);
  if (s < kHour)
    return fmt::format("{}{} {:02}{}", s / kMinute, GetText(kMinuteText), s % kMinute, GetText(kSecondText));
  if (s < kDay) {
    return fmt::format("{}{} {:02}{}", s / kHour, GetText(kHourText), s % kHour / kMinute, GetText(kMinuteText));
  }
  return fmt::format("{}{} {}{}", s / kDay, GetText(kDayText), s % kDay / kHour, GetText(kHourText));
}

std::string BuildTextWithColorTags(std::string_view text) {
  if (!HasSubstring(text, "<")) return std::string(text);
  const std::string opening = "<color=" + ColorExtensions::ConvertColorToHex(GetColorByTag("cp")) + ">";
  const std::string opened = ReplaceAll(ReplaceAll(text, "<cp>", opening), "<CP>", opening);
  return ReplaceAll(ReplaceAll(opened, "</cp>", "</color>"), "</CP>", "</color>");
}

Color GetColorByTag(std::string_view tag) {
  return tag == "cp" ? kHighlight : Color{};
}

std::string GetCountStringDividedByDot(int count, std::string_view separator) {
  std::string text = std::to_string(count);
  const size_t signLength = count < 0 ? 1 : 0;
  for (size_t end = text.size(); end > signLength + kGroupDigits;) text.insert(end -= kGroupDigits, separator);
  return text;
}

int GetSubstringsCountInTheString(std::string_view text, std::string_view part) {
  if (part.empty()) return 0;
  int count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string EscapeURL(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         std::string_view("-._~").find(c) != std::string_view::npos;
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

bool TryParseFloat(std::string_view text, float& value) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<double> number = ParseDouble(ReplaceAll(text, ",", "."));
  value = static_cast<float>(number.value_or(0));
  return number.has_value();
}

Price ParsePrice(std::string_view text) {
  const std::string plain = ReplaceAll(WithoutGroupSeparators(text), ",", ".");
  const size_t begin = plain.find_first_of(kDigits);
  if (begin == plain.npos) return {};

  size_t end = begin + CountDigits(plain, begin);
  if (plain[end] == '.') {
    if (const size_t cents = CountDigits(plain, end + 1)) end += 1 + std::min(cents, kCentDigits);
  }
  Price price{.currency = FirstWord(plain.substr(end))};
  TryParseFloat(plain.substr(begin, end - begin), price.amount);
  return price;
}

}  // namespace game::shell::CommonFunctions
