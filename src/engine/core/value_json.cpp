/*
 * Reads JSON into Value trees and writes them back. The parser calls ValueBuilder for each value,
 * which hangs it on the innermost open container and stamps it with the line reached so far;
 * syntax errors leave as DataError. Writing walks the tree recursively, with a depth that also
 * chooses between compact and indented text.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace engine {
namespace {

// Deeper than any honest document, and shallow enough for the recursion over values.
constexpr size_t kMaxDepth = 64;

// Feeds the parser while counting lines, which it does not report itself.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *at; }
  LineCountingIterator& operator++() {
    // The counter is shared through a pointer, so copies of the iterator that the parser makes
    // still add to the same line.
    if (*at++ == '\n') ++*line;
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }

  const char* at;
  int* line;
};

class ValueBuilder final : public nlohmann::json::json_sax_t {
 public:
  explicit ValueBuilder(std::string_view fileName) : _origin(fileName, 1) {}

  Value Parse(std::string_view text) {
    nlohmann::json::sax_parse(LineCountingIterator{text.data(), &_origin.line},
                              LineCountingIterator{text.data() + text.size(), &_origin.line}, this);
    return std::move(_root);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // Whole numbers above INT64_MAX become reals and may lose their last digits, rather than wrap
    // to negative ones.
    return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Add(Value::Record()); }
  bool start_array(size_t) override { return Add(Value::List()); }
  bool end_object() override { return end_array(); }
  bool end_array() override {
    _open.pop_back();
    return true;
  }
  bool key(std::string& key) override {
    _key = std::move(key);
    return true;
  }
  // Throws instead of returning false, so that Parse never hands out a half-built tree.
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw DataError(_origin, error.what());
  }

 private:
  bool Add(Value value) {
    value.SetWhere(_origin);
    // The first value becomes the root. A repeated key replaces the earlier member: {"a": 1, "a":
    // 2} gives a single "a" of 2.
    Value& added = _open.empty()              ? _root = std::move(value)
                   : _open.back()->IsRecord() ? _open.back()->Set(_key, std::move(value))
                                              : _open.back()->Append(std::move(value));
    // These pointers stay valid because only the innermost open container gains items; the vector
    // that holds it cannot grow until it is closed.
    if (added.IsList() || added.IsRecord()) _open.push_back(&added);
    // 64 nested containers pass, the 65th throws.
    if (_open.size() > kMaxDepth) throw DataError(_origin, "the data is nested too deeply");
    return true;
  }

  Origin _origin;
  Value _root;
  std::vector<Value*> _open;
  // One pending key is enough: Add uses it for a nested record before that record's own keys
  // arrive.
  std::string _key;
};

void WriteQuoted(std::string& out, const std::string& text) {
  // Control characters and anything beyond ASCII go to the library, which escapes the former,
  // writes valid UTF-8 as it is and replaces broken bytes instead of throwing.
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c > '~'; })) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  for (const char c : text) {
    // Within printable ASCII, only the quote and the backslash need escaping.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

// A negative depth stands for compact text.
void BreakLine(std::string& out, int depth) {
  // Two spaces a level: depth 2 gives a line break and four spaces.
  if (depth >= 0) out.append(1, '\n').append(2 * static_cast<size_t>(depth), ' ');
}

}  // namespace

Value Value::ParseJson(std::string_view text, std::string_view fileName) {
  return ValueBuilder(fileName).Parse(text);
}

std::optional<Value> Value::TryParseJson(std::string_view text) {
  // A document that is just `null` gives a Null value, which differs from the empty optional of a
  // failed parse.
  try {
    return ParseJson(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string Value::ToJson(bool indented) const {
  std::string out;
  WriteJson(out, indented ? 0 : -1);
  return out;
}

void Value::WriteJson(std::string& out, int depth) const {
  switch (_kind) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Bool:
      out += _integer ? "true" : "false";
      return;
    case Kind::Integer:
      out += std::to_string(_integer);
      return;
    case Kind::Real: {
      // JSON cannot spell infinity, and a document that fails to load is worse than a zero.
      const std::string digits = fmt::format("{}", std::isfinite(_real) ? _real : 0.0);
      out += digits;
      // Without the suffix a real 2 would be written "2" and read back as an integer. A spelling
      // such as "1e+20" already reads as a real.
      if (digits.find_first_of(".e") == digits.npos) out += ".0";
      return;
    }
    case Kind::Text:
      WriteQuoted(out, _text);
      return;
    case Kind::List:
    case Kind::Record:
      break;
  }
  // Compact text passes the same negative depth down to every level.
  const int inner = depth < 0 ? depth : depth + 1;
  out += IsList() ? '[' : '{';
  for (const Value& item : _items) {
    // Comparing addresses tells the first item, which gets no comma before it.
    if (&item != _items.data()) out += ',';
    BreakLine(out, inner);
    if (IsRecord()) {
      WriteQuoted(out, item._key);
      out += depth < 0 ? ":" : ": ";
    }
    item.WriteJson(out, inner);
  }
  // The closing bracket lines up with the container's own depth. An empty container stays on one
  // line, as [] or {}.
  if (!_items.empty()) BreakLine(out, depth);
  out += IsList() ? ']' : '}';
}

}  // namespace engine
