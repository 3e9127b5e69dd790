#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Byte-wise text helpers. None of them depends on the locale.
namespace engine {

// Keeps empty pieces, so the result always has one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of text between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool HasSubstring(std::string_view text, std::string_view piece);
std::string AsciiLower(std::string_view text);

// These accept only a text that is one number and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
