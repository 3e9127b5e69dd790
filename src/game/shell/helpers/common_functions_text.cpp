#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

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
constexpr size_t kThousandthDigits = 3;
constexpr std::string_view kDigits = "0123456789";

// How many digits stand in a row from `offset` on.
size_t CountDigits(std::string_view text, size_t offset) {
  return std::min(text.find_first_not_of(kDigits, offset), text.size()) - offset;
}

// Stores also group digits with the two blanks that do not break.
bool IsBlank(char32_t character) {
  return IsWhiteSpace(character) || character == U'\u00a0' || character == U'\u202f';
}

// The currencies whose smallest coin is a thousandth; their prices are written with three decimals. The Iraqi dinar
// has thousandths too, but no coin of them is in use and stores write its prices whole, as "IQD 1,490".
constexpr std::string_view kThreeDecimalCurrencies[] = {"BHD", "JOD", "KWD", "LYD", "OMR", "TND"};

// How many decimals the currency that the label names, before or after the amount, is written with.
size_t CurrencyDecimals(std::string_view text) {
  const auto isThreeDecimal = [](std::string_view word) {
    return std::ranges::find(kThreeDecimalCurrencies, word) != std::end(kThreeDecimalCurrencies);
  };
  std::string word;
  for (const char32_t character : DecodeUtf8(text)) {
    if (IsLetter(character)) {
      AppendUtf8(word, character);
      continue;
    }
    if (isThreeDecimal(word)) return kThousandthDigits;
    word.clear();
  }
  return isThreeDecimal(word) ? kThousandthDigits : kCentDigits;
}

// Where the decimal mark of a price with three decimals stands: the last comma or point of its first number, unless
// the same mark appears further left in the number, where it can only group the digits. A blank belongs to the number
// only before a group of three digits; before any other digits a second number starts.
size_t ThreeDecimalMark(std::string_view text) {
  size_t offset = text.find_first_of(kDigits);
  if (offset == text.npos) return text.npos;
  std::string marks;
  size_t last = text.npos;
  for (offset += CountDigits(text, offset); offset < text.size();) {
    size_t next = offset;
    const char32_t character = NextCharacter(text, next);
    const bool isMark = character == ',' || character == '.';
    const size_t digits = CountDigits(text, next);
    if (isMark ? digits == 0 : !IsBlank(character) || digits != kGroupDigits) break;
    if (isMark) {
      marks += static_cast<char>(character);
      last = offset;
    }
    offset = next + digits;
  }
  if (marks.empty() || marks.find(marks.back()) != marks.size() - 1) return text.npos;
  return last;
}

// A blank, comma or point between a digit and exactly three more can only be grouping them, except in a currency of
// three decimals, where the decimal mark stands there as well.
std::string WithoutGroupSeparators(std::string_view text, size_t decimalMark) {
  std::string result;
  bool followsDigit = false;
  for (size_t offset = 0; offset < text.size();) {
    const size_t at = offset;
    const char32_t character = NextCharacter(text, offset);
    const bool isSeparator = character == ',' || character == '.' || IsBlank(character);
    const bool isGroup = followsDigit && isSeparator && CountDigits(text, offset) == kGroupDigits;
    if (!isGroup || at == decimalMark) AppendUtf8(result, character);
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
  std::optional<double> number = ParseDouble(ReplaceAll(text, ",", "."));
  // Digits beyond a float's range would read as infinity, and a price as "inf".
  if (number && std::isfinite(*number) && std::abs(*number) > std::numeric_limits<float>::max()) number.reset();
  value = static_cast<float>(number.value_or(0));
  return number.has_value();
}

Price ParsePrice(std::string_view text) {
  const size_t decimals = CurrencyDecimals(text);
  const size_t decimalMark = decimals == kThousandthDigits ? ThreeDecimalMark(text) : text.npos;
  const std::string plain = ReplaceAll(WithoutGroupSeparators(text, decimalMark), ",", ".");
  const size_t begin = plain.find_first_of(kDigits);
  if (begin == plain.npos) return {};

  size_t end = begin + CountDigits(plain, begin);
  if (plain[end] == '.') {
    if (const size_t cents = CountDigits(plain, end + 1)) end += 1 + std::min(cents, decimals);
  }
  Price price{.currency = FirstWord(plain.substr(end))};
  TryParseFloat(plain.substr(begin, end - begin), price.amount);
  return price;
}

}  // namespace game::shell::CommonFunctions
