/*
 * Decodes, encodes, slices and classifies UTF-8 text with ICU. Counting, slicing and decoding all
 * step through NextCharacter, so they agree on where characters begin, also in malformed text.
 * Case mapping goes through an ICU string and back, while the class tests look up the Unicode
 * properties of single characters.
 */
#include "engine/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

// The mask covers all three mark categories: nonspacing, spacing and enclosing.
bool IsCombiningMark(char32_t character) {
  return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

int LineBreakClass(char32_t character) {
  return u_getIntPropertyValue(character, UCHAR_LINE_BREAK);
}

bool IsWide(char32_t character) {
  const int width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& offset) {
  UChar32 character = 0;
  // U8_NEXT yields a negative value for malformed input but still moves the offset, so loops over
  // a text come to an end.
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), character);
  return character < 0 ? kReplacementCharacter : static_cast<char32_t>(character);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
  // The unsafe append below does not check its input, so surrogates and values above U+10FFFF must
  // be replaced first.
  if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

// Walks to the byte offsets of both ends and returns a view into `text`, which must outlive it. In
// "aéb", character 1 with a count of 1 is bytes 1 to 3, as é takes two.
std::string_view SliceCharacters(std::string_view text, size_t first, size_t count) {
  size_t begin = 0;
  for (; first > 0 && begin < text.size(); --first) NextCharacter(text, begin);
  size_t end = begin;
  for (; count > 0 && end < text.size(); --count) NextCharacter(text, end);
  return text.substr(begin, end - begin);
}

size_t TextElementLength(std::string_view text) {
  if (text.empty()) return 0;
  if (text.starts_with("\r\n")) return 2;
  size_t length = 0;
  if (IsControl(NextCharacter(text, length))) return length;
  // `next` runs one character ahead, and `length` follows only when that character is a mark. An e
  // with a combining acute accent gives 1 + 2 = 3 bytes.
  for (size_t next = length; next < text.size() && IsCombiningMark(NextCharacter(text, next));) length = next;
  return length;
}

// The result may be longer than the input: "ß" becomes "SS".
std::string ToUpperCase(std::string_view text) {
  return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLowerCase(std::string_view text) {
  return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

bool IsLetter(char32_t character) {
  return u_isalpha(character);
}

bool IsDecimalDigit(char32_t character) {
  return u_isdigit(character);
}

bool IsWhiteSpace(char32_t character) {
  return u_isUWhiteSpace(character);
}

bool IsControl(char32_t character) {
  return u_charType(character) == U_CONTROL_CHAR;
}

bool CanBreakLine(char32_t before, char32_t after) {
  const int first = LineBreakClass(before);
  const int second = LineBreakClass(after);
  if (first == U_LB_GLUE || first == U_LB_OPEN_PUNCTUATION) return false;
  // These may not begin a line, whatever precedes them. A space is among them, so a run of blanks
  // stays together at the end of the line before.
  switch (second) {
    case U_LB_SPACE:
    case U_LB_GLUE:
    case U_LB_COMBINING_MARK:
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
      return false;
    default:
      break;
  }
  if (first == U_LB_SPACE || first == U_LB_BREAK_AFTER) return true;
  // "well-known" may break after its hyphen, while "-5" stays whole.
  if (first == U_LB_HYPHEN) return IsLetter(after);
  // Between two ideographs a break is allowed; between two Latin letters it is not.
  return IsWide(before) || IsWide(after);
}

}  // namespace engine
