#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 everywhere. These helpers let callers count and cut by character (code point) and never by byte.
namespace engine {

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
void AppendUtf8(std::string& text, char32_t character);

// Decodes the character that starts at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCharacter(std::string_view text, size_t& offset);

size_t CountCharacters(std::string_view text);

// Up to `count` characters from character `first` on; empty when the text is shorter than `first`.
std::string_view SliceCharacters(std::string_view text, size_t first, size_t count = std::string_view::npos);

// The length in bytes of what a reader sees as the first character: a base with its combining marks, or "\r\n".
size_t TextElementLength(std::string_view text);

// Full case mapping, the same on every machine whatever its locale.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

// Character classes, for any script.
bool IsLetter(char32_t character);
bool IsDecimalDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

// Whether a line may end between two characters: after blanks and hyphens, and inside scripts written without blanks.
bool CanBreakLine(char32_t before, char32_t after);

}  // namespace engine
