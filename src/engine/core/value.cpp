/*
 * Implements the data tree: conversions, access by key, merging and errors that tell the place.
 * Most conversions look at the stored kind first and then try to read the text. Failures go
 * through Fail, which adds the key and origin to a DataError. Members carry their own `_key` and
 * are searched in order, so a record needs no separate index.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/strings.h"

namespace engine {

Origin::Origin(std::string_view fileName, int lineNumber) : line(lineNumber) {
  // A set never moves its elements, so views of the names stay valid as it grows.
  static std::set<std::string, std::less<>> names;
  const auto found = names.find(fileName);
  file = found != names.end() ? *found : *names.emplace(fileName).first;
}

DataError::DataError(Origin origin, std::string_view message)
    : std::runtime_error(origin.file.empty() ? std::string(message)
                                             : fmt::format("{}:{}: {}", origin.file, origin.line, message)) {}

// Widening 0.1f directly would give 0.10000000149011612; by way of its shortest text it becomes
// 0.1.
Value::Value(float value) : Value(ParseDouble(fmt::format("{}", value)).value_or(value)) {}

Value Value::List() {
  Value list;
  list._kind = Kind::List;
  return list;
}

Value Value::Record() {
  Value record;
  record._kind = Kind::Record;
  return record;
}

bool Value::AsBool() const {
  if (_kind == Kind::Bool || _kind == Kind::Integer) return _integer != 0;
  if (IsText() && (_text == "true" || _text == "false")) return _text == "true";
  Fail("expected true or false");
}

int Value::AsInt() const {
  const int64_t number = AsInt64();
  // A plain cast would silently change a number such as 3000000000.
  if (!std::in_range<int>(number)) Fail("the number is out of range");
  return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
  // Just below 2^63, about 9.22e18, so the cast from double cannot overflow.
  constexpr double kLimit = 9e18;
  if (_kind == Kind::Integer) return _integer;
  if (_kind == Kind::Real && std::trunc(_real) == _real && std::abs(_real) < kLimit) return static_cast<int64_t>(_real);
  if (const std::optional<int64_t> number = ParseInt64(_text)) return *number;
  Fail("expected a whole number");
}

double Value::AsDouble() const {
  if (_kind == Kind::Real) return _real;
  if (_kind == Kind::Integer) return static_cast<double>(_integer);
  // ParseDouble accepts "inf" and "nan", which are refused here.
  if (const std::optional<double> number = ParseDouble(_text); number && std::isfinite(*number)) return *number;
  Fail("expected a number");
}

float Value::AsFloat() const {
  constexpr double kLimit = std::numeric_limits<float>::max();
  // Clamps rather than fails: 1e300 becomes the greatest float.
  return static_cast<float>(std::clamp(AsDouble(), -kLimit, kLimit));
}

std::string Value::AsText() const {
  // Null gives an empty text. Numbers and bools take their JSON spelling below, so a real 2 reads
  // "2.0".
  if (IsText() || IsNull()) return _text;
  if (IsList() || IsRecord()) Fail("expected a text");
  return ToJson();
}

const Value* Value::Find(std::string_view key) const {
  if (!IsRecord()) return nullptr;
  const auto found = std::ranges::find(_items, key, &Value::_key);
  return found != _items.end() ? &*found : nullptr;
}

Value* Value::Find(std::string_view key) {
  return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
  if (const Value* found = Find(key)) return *found;
  Fail(fmt::format("\"{}\" is missing", key));
}

Value& Value::Set(std::string_view key, Value value) {
  // Turns the value into a record whatever it was before.
  _kind = Kind::Record;
  value._key = key;
  // Replacing in place keeps the member's position and the keys unique. The returned reference
  // holds only until the items next grow or shrink.
  if (Value* found = Find(key)) return *found = std::move(value);
  return _items.emplace_back(std::move(value));
}

Value& Value::Append(Value value) {
  _kind = Kind::List;
  // A value copied out of a record would otherwise bring its key along.
  value._key.clear();
  return _items.emplace_back(std::move(value));
}

void Value::Erase(std::string_view key) {
  std::erase_if(_items, [key](const Value& member) { return member._key == key; });
}

void Value::Merge(const Value& other) {
  for (const Value& member : other._items) {
    Value* const mine = Find(member._key);
    // {"a": {"x": 1}} merged with {"a": {"y": 2}} keeps both x and y. Lists are replaced whole,
    // not joined.
    if (mine && mine->IsRecord() && member.IsRecord()) {
      mine->Merge(member);
    } else {
      Set(member._key, member);
    }
  }
  // Later errors about this record then point to the data laid on top.
  _origin = other._origin;
}

Value& Value::SetWhere(Origin origin) {
  _origin = origin;
  return *this;
}

void Value::Fail(std::string_view message) const {
  throw DataError(_origin, _key.empty() ? std::string(message) : fmt::format("{}: {}", _key, message));
}

}  // namespace engine
