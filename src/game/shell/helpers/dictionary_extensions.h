#pragma once

#include "game/shell/helpers/record.h"
#include "game/shell/helpers/value_text.h"

// Records to and from compact JSON, and typed values in and out of them. Nothing here throws: a damaged record loads
// with the caller's defaults in place of the bad values.
namespace game::shell::DictionaryExtensions {

std::string Serialize(const Record& record);
std::string Serialize(const CountRecord& record);

// For `Record` or `CountRecord`. An empty text gives an empty map; so does an unreadable one, after an assertion.
template <class Map = Record>
Map Deserialize(std::string_view text);

// Stores a text, number, switch or enumeration, spelt as the getters below expect it.
template <class T>
void AddOrOverwrite(Record& record, const std::string& key, const T& value) {
  record[key] = ValueText::Format(value);
}

// For keys that may be absent. A missing and an unreadable value alike give false, and the fallback in `value`.
bool TryGetStringValue(const Record& record, std::string_view key, std::string& value, std::string fallback = {});
bool TryGetIntValue(const Record& record, std::string_view key, int& value, int fallback = 0);
bool TryGetFloatValue(const Record& record, std::string_view key, float& value, float fallback = 0);
bool TryGetDoubleValue(const Record& record, std::string_view key, double& value, double fallback = 0);
bool TryGetBoolValue(const Record& record, std::string_view key, bool& value, bool fallback = false);

template <NamedEnum E>
bool TryGetEnumValue(const Record& record, std::string_view key, E& value, E fallback = {}) {
  const std::string* text = record.Find(key);
  const std::optional<E> found = text ? ParseEnum<E>(*text) : std::nullopt;
  value = found.value_or(fallback);
  return found.has_value();
}

// For keys that must be there: these report a missing or unreadable value, and give the fallback.
std::string GetStringValue(const Record& record, std::string_view key, std::string fallback = {});
int GetIntValue(const Record& record, std::string_view key, int fallback = 0);
float GetFloatValue(const Record& record, std::string_view key, float fallback = 0);
double GetDoubleValue(const Record& record, std::string_view key, double fallback = 0);
bool GetBoolValue(const Record& record, std::string_view key, bool fallback = false);

void ReportMissingKey(std::string_view key);

template <NamedEnum E>
E GetEnumValue(const Record& record, std::string_view key, E fallback) {
  E value;
  if (!TryGetEnumValue(record, key, value, fallback)) ReportMissingKey(key);
  return value;
}

}  // namespace game::shell::DictionaryExtensions
