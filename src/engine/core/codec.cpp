/*
 * Converts between `Value` documents and the plain types that fields hold, and carries the parts
 * of the templated codecs that need no template. Reading accepts several spellings and rejects a
 * bad one through `Fail` on the value concerned; writing gives one form, which for vectors and
 * colours is a record. A strict context also lets a list be written as a text of words.
 */
#include "engine/core/codec.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/strings.h"

namespace engine {
namespace {

// Reads "1 2", [1, 2] or {"x": 1, "y": 2}; one number stands for all.
template <size_t kCount>
std::array<float, kCount> ReadNumbers(const Value& from) {
  std::vector<float> numbers;
  if (from.IsText()) {
    for (std::string& word : SplitWords(from.AsText())) {
      numbers.push_back(Value(std::move(word)).SetWhere(from.Where()).AsFloat());
    }
  } else if (from.IsNumber()) {
    numbers.push_back(from.AsFloat());
  } else {
    for (const Value& item : from.Items()) numbers.push_back(item.AsFloat());
  }
  // An empty list has no numbers and fails here, before the modulo below would divide by zero.
  if (numbers.size() != 1 && numbers.size() != kCount) from.Fail(fmt::format("expected {} numbers", kCount));
  std::array<float, kCount> result;
  // With a single number each index modulo 1 is 0, so "2" read as three numbers gives 2, 2, 2.
  for (size_t i = 0; i < kCount; ++i) result[i] = numbers[i % numbers.size()];
  return result;
}

Value WriteNumbers(std::string_view keys, std::initializer_list<float> numbers) {
  Value record = Value::Record();
  // The members set so far pick the next key: with "xy", size 0 gives "x" and size 1 gives "y".
  // The numbers must come in the order of the keys, because `ReadNumbers` takes a record's items
  // by position.
  for (const float number : numbers) record.Set(keys.substr(record.Items().size(), 1), number);
  return record;
}

}  // namespace

Object* ReadContext::Resolve(const Value& reference, const std::type_info&, ClassTest) {
  // `Fail` does not return, so there is no result to give.
  reference.Fail("a document cannot refer to an asset");
}

void Codec<bool>::Read(const Value& from, bool& to, ReadContext&) {
  to = from.AsBool();
}
void Codec<int>::Read(const Value& from, int& to, ReadContext&) {
  to = from.AsInt();
}
void Codec<int64_t>::Read(const Value& from, int64_t& to, ReadContext&) {
  to = from.AsInt64();
}
void Codec<float>::Read(const Value& from, float& to, ReadContext&) {
  to = from.AsFloat();
}
void Codec<double>::Read(const Value& from, double& to, ReadContext&) {
  to = from.AsDouble();
}
void Codec<std::string>::Read(const Value& from, std::string& to, ReadContext&) {
  to = from.AsText();
}
void Codec<Value>::Read(const Value& from, Value& to, ReadContext&) {
  to = from;
}

void Codec<Vec2>::Read(const Value& from, Vec2& to, ReadContext&) {
  const auto [x, y] = ReadNumbers<2>(from);
  to = {x, y};
}

void Codec<Vec3>::Read(const Value& from, Vec3& to, ReadContext&) {
  const auto [x, y, z] = ReadNumbers<3>(from);
  to = {x, y, z};
}

void Codec<Color>::Read(const Value& from, Color& to, ReadContext&) {
  if (from.IsText() && from.AsText().starts_with('#')) {
    const std::optional<Color> color = Color::Parse(from.AsText());
    if (!color) from.Fail("expected a colour such as #4a2a17");
    to = *color;
    return;
  }
  // Text without a leading # is read as numbers. A single one sets alpha too: "0.5" gives 0.5 for
  // all four channels.
  const auto [r, g, b, a] = ReadNumbers<4>(from);
  to = {r, g, b, a};
}

Value Codec<bool>::Write(const bool& from) {
  return from;
}
Value Codec<int>::Write(const int& from) {
  return from;
}
Value Codec<int64_t>::Write(const int64_t& from) {
  return from;
}
Value Codec<float>::Write(const float& from) {
  return from;
}
Value Codec<double>::Write(const double& from) {
  return from;
}
Value Codec<std::string>::Write(const std::string& from) {
  return from;
}
Value Codec<Value>::Write(const Value& from) {
  return from;
}
Value Codec<Vec2>::Write(const Vec2& from) {
  return WriteNumbers("xy", {from.x, from.y});
}
Value Codec<Vec3>::Write(const Vec3& from) {
  return WriteNumbers("xyz", {from.x, from.y, from.z});
}
Value Codec<Color>::Write(const Color& from) {
  return WriteNumbers("rgba", {from.r, from.g, from.b, from.a});
}

int detail::ReadEnum(const Value& from, const EnumTable& table) {
  // Text that holds a number counts as the number, because map keys are read as text: an
  // enumeration key written as 3 comes back as "3". Numbers are not checked against the table.
  if (!from.IsText() || ParseInt(from.AsText())) return from.AsInt();
  if (const std::optional<int> value = table.ValueOf(from.AsText())) return *value;
  std::vector<std::string> names;
  for (const EnumTable::Entry& entry : table.Entries()) names.push_back(entry.name);
  from.Fail(fmt::format("\"{}\" is none of {}", from.AsText(), Join(names, ", ")));
}

void detail::ForEachItem(const Value& from, ReadContext& context, FunctionView<void(const Value&)> visit) {
  // A number goes through its text as well, so 5 gives a list of one item, and "a b" gives two.
  if (context.IsStrict() && (from.IsText() || from.IsNumber())) {
    for (std::string& word : SplitWords(from.AsText())) visit(Value(std::move(word)).SetWhere(from.Where()));
    return;
  }
  // An XML element with nothing in it arrives as an empty record.
  const bool isEmptyElement = context.IsStrict() && from.IsRecord() && from.Items().empty();
  // In a lenient context text and numbers fail here, as does an empty record.
  if (!from.IsList() && !from.IsNull() && !isEmptyElement) from.Fail("expected a list");
  for (const Value& item : from.Items()) visit(item);
}

// The result refers into `from`, which must outlive it.
const std::vector<Value>& detail::MembersOf(const Value& from) {
  if (!from.IsRecord() && !from.IsNull()) from.Fail("expected an object");
  return from.Items();
}

}  // namespace engine
