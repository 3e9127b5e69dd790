/*
 * Cuts a command's line into arguments by moving a view along it. The view never starts or ends
 * with a blank between calls, so an empty one means that no argument is left. The text is not
 * copied, so the caller's line must outlive the object.
 */
#include "drive/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::pair<char, double> kTimeUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number, so "12x" is refused. from_chars also accepts "inf" and "nan",
  // which are turned down here.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

double RequireNumber(std::string_view text) {
  if (const auto number = ParseNumber(text)) return *number;
  throw std::runtime_error("not a number: " + std::string(text));
}

}  // namespace

// For a line of blanks the search gives npos, and adding 1 wraps to 0, which leaves an empty view.
Arguments::Arguments(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
  Skip(0);
}

std::string Arguments::Word() {
  if (Empty()) throw std::runtime_error("an argument is missing");
  const size_t quotes = _rest.starts_with('"') ? 1 : 0;
  // Without a closing quote the text runs to the end of the line. For "a b" in quotes, end is 4,
  // three characters are taken and five are skipped.
  const size_t end = std::min(quotes ? _rest.find('"', 1) : _rest.find_first_of(kBlanks), _rest.size());
  std::string word(_rest.substr(quotes, end - quotes));
  Skip(end + quotes);
  return word;
}

double Arguments::Number() {
  return RequireNumber(Word());
}

double Arguments::Duration() {
  const std::string word = Word();
  for (const auto& [unit, seconds] : kTimeUnits) {
    // "1.5h" gives 5400; "90" has no unit and is read as seconds below.
    if (word.ends_with(unit)) return RequireNumber(word.substr(0, word.size() - 1)) * seconds;
  }
  return RequireNumber(word);
}

support::Place Arguments::Place() {
  const std::string word = Word();
  const size_t comma = word.find(',');
  // A name with a comma is taken for coordinates.
  if (comma == std::string::npos) return word;
  return engine::Vec2{static_cast<float>(RequireNumber(word.substr(0, comma))),
                      static_cast<float>(RequireNumber(word.substr(comma + 1)))};
}

std::string Arguments::Rest() {
  if (Empty()) throw std::runtime_error("an argument is missing");
  return std::string(std::exchange(_rest, {}));
}

void Arguments::Skip(size_t count) {
  _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks, count), _rest.size()));
}

}  // namespace drive
