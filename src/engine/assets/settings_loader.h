#pragma once

#include <map>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"

namespace engine {

// Makes and owns the settings objects of a run. Each is cached before its fields are read, so they may refer to each
// other in circles.
class SettingsLoader {
 public:
  // `expected` is the class to make when the data names none.
  Ref<Settings> Load(std::string_view path, const ClassInfo* expected = nullptr);
  // Settings written where a reference could stand. Throws DataError.
  Ref<Settings> LoadInPlace(const Value& source, const ClassInfo* expected);

 private:
  static std::unique_ptr<Settings> Create(const Value& source, const ClassInfo* expected);
  static void Bind(const Value& source, Settings& settings);

  // A path that failed to load keeps an empty entry, so that it is reported once.
  std::map<std::string, Ref<Settings>, std::less<>> _byPath;
  std::vector<std::unique_ptr<Settings>> _owned;
};

}  // namespace engine
