/*
 * Reads typed values out of a record of texts and turns whole records to and from JSON. The typed
 * TryGet functions each hand the shared TryGet template a parser, and the Get functions wrap them
 * through Get, which adds a report when the answer is false. Deserialize stands apart, building a
 * whole map from one text.
 */
#include "game/shell/helpers/dictionary_extensions.h"

#include "engine/core/fields.h"
#include "game/shell/log.h"

namespace game::shell::DictionaryExtensions {
namespace {

// The parser runs only when the key exists, and `value` is written on either path. With a fallback
// of 5, the text "12" stores 12 and gives true, while an absent key stores 5 and gives false.
template <class T, class Read>
bool TryGet(const Record& record, std::string_view key, T& value, T fallback, Read read) {
  const std::string* text = record.Find(key);
  const auto found = text ? read(*text) : std::nullopt;
  value = found ? static_cast<T>(*found) : std::move(fallback);
  return found.has_value();
}

template <class T>
T Get(const Record& record, std::string_view key, T fallback, bool (*tryGet)(const Record&, std::string_view, T&, T)) {
  // Left uninitialised for the plain types, which holds only because `tryGet` writes it even when
  // it returns false.
  T value;
  if (!tryGet(record, key, value, std::move(fallback))) ReportMissingKey(key);
  return value;
}

}  // namespace

std::string Serialize(const Record& record) {
  return ToValue(record).ToJson();
}

std::string Serialize(const CountRecord& record) {
  return ToValue(record).ToJson();
}

template <class Map>
Map Deserialize(std::string_view text) {
  if (text.empty()) return {};
  try {
    // Filled locally, so a DataError halfway through drops the entries read so far instead of
    // returning part of a map.
    Map map;
    ReadValue(Value::ParseJson(text), map);
    return map;
  } catch (const DataError& error) {
    Log::Assert(error.what());
    return {};
  }
}

// The template body lives in this source file, so a further map type needs its own line here or
// its callers will not link.
template Record Deserialize<Record>(std::string_view);
template CountRecord Deserialize<CountRecord>(std::string_view);

bool TryGetStringValue(const Record& record, std::string_view key, std::string& value, std::string fallback) {
  // No parsing can fail here, so an empty text that is present still counts as found.
  return TryGet(record, key, value, std::move(fallback), [](const std::string& text) { return std::optional(text); });
}

bool TryGetIntValue(const Record& record, std::string_view key, int& value, int fallback) {
  return TryGet(record, key, value, fallback, ValueText::ReadInt);
}

bool TryGetFloatValue(const Record& record, std::string_view key, float& value, float fallback) {
  return TryGet(record, key, value, fallback, ValueText::ReadNumber);
}

bool TryGetDoubleValue(const Record& record, std::string_view key, double& value, double fallback) {
  return TryGet(record, key, value, fallback, ValueText::ReadNumber);
}

bool TryGetBoolValue(const Record& record, std::string_view key, bool& value, bool fallback) {
  return TryGet(record, key, value, fallback, ValueText::ReadBool);
}

std::string GetStringValue(const Record& record, std::string_view key, std::string fallback) {
  return Get(record, key, std::move(fallback), TryGetStringValue);
}

int GetIntValue(const Record& record, std::string_view key, int fallback) {
  return Get(record, key, fallback, TryGetIntValue);
}

float GetFloatValue(const Record& record, std::string_view key, float fallback) {
  return Get(record, key, fallback, TryGetFloatValue);
}

double GetDoubleValue(const Record& record, std::string_view key, double fallback) {
  return Get(record, key, fallback, TryGetDoubleValue);
}

bool GetBoolValue(const Record& record, std::string_view key, bool fallback) {
  return Get(record, key, fallback, TryGetBoolValue);
}

void ReportMissingKey(std::string_view key) {
  Log::MessageBox("not found {} key", key);
}

}  // namespace game::shell::DictionaryExtensions
