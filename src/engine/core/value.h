#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a piece of data was written, for error messages.
struct Origin {
  Origin() = default;
  Origin(std::string_view fileName, int lineNumber);

  std::string_view file;  // Interned: valid for the life of the process.
  int line = 0;
};

// Data that does not parse, or does not fit the fields it is meant for.
class DataError : public std::runtime_error {
 public:
  DataError(Origin origin, std::string_view message);
};

// A tree of plain data, as JSON has it. Settings, template attributes and saved documents all pass through this form.
// Members keep their order. The conversions accept a text that spells the value, since XML has nothing else.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, List, Record };

  Value() = default;
  Value(bool value) : _kind(Kind::Bool), _integer(value) {}
  Value(int value) : Value(int64_t{value}) {}
  Value(int64_t value) : _kind(Kind::Integer), _integer(value) {}
  Value(double value) : _kind(Kind::Real), _real(value) {}
  // Written with the fewest digits that give the same float back.
  Value(float value);
  Value(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
  Value(const char* value) : Value(std::string(value)) {}
  static Value List();
  static Value Record();

  // Throws DataError. With a file name, every value remembers its line.
  static Value ParseJson(std::string_view text, std::string_view fileName = {});
  static std::optional<Value> TryParseJson(std::string_view text);
  std::string ToJson(bool indented = false) const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsRecord() const { return _kind == Kind::Record; }

  // Each throws DataError when the value is something else, or out of range.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  float AsFloat() const;
  std::string AsText() const;

  // The items of a list, or the members of a record, each of which knows its `Key`.
  const std::vector<Value>& Items() const { return _items; }
  std::vector<Value>& Items() { return _items; }
  const std::string& Key() const { return _key; }

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // Throws DataError when there is no such member.
  const Value& At(std::string_view key) const;
  Value& Set(std::string_view key, Value value);
  Value& Append(Value value);
  void Erase(std::string_view key);
  // Lays `other` over this: records merge member by member, anything else is replaced.
  void Merge(const Value& other);

  Origin Where() const { return _origin; }
  Value& SetWhere(Origin origin);
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  void WriteJson(std::string& out, int depth) const;

  Kind _kind = Kind::Null;
  int64_t _integer = 0;
  double _real = 0;
  std::string _text;
  std::string _key;
  std::vector<Value> _items;
  Origin _origin;
};

}  // namespace engine
