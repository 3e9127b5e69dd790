/*
 * Makes Settings objects from data that is found by path or written in place. Both ways run
 * Create, which picks the class, and then Bind, which fills the fields and calls WhenLoaded. The
 * object is stored between these steps, so a reference that leads back to its path while it is
 * being bound gets the same object, perhaps half filled.
 */
#include "engine/assets/settings_loader.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_sources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Ref<Settings> SettingsLoader::Load(std::string_view path, const ClassInfo* expected) {
  if (const auto cached = _byPath.find(path); cached != _byPath.end()) return cached->second;
  const Value* const source = PerRun<AssetSources>().FindSettings(path);
  if (!source) return nullptr;
  // A map's references survive insertions, so `entry` stays valid when Bind loads further paths.
  Ref<Settings>& entry = _byPath[std::string(path)];
  try {
    entry = *_owned.emplace_back(Create(*source, expected));
    entry->_assetName = path.substr(path.rfind('/') + 1);
    Bind(*source, *entry);
  } catch (const DataError& error) {
    LogError("{}", error.what());
    // An object whose fields failed stays in `_owned`, so what was bound to it meanwhile still
    // points at a live object.
    entry = nullptr;
  }
  return entry;
}

Ref<Settings> SettingsLoader::LoadInPlace(const Value& source, const ClassInfo* expected) {
  // A record with `$name` stands for settings kept under a path and shares their cached object;
  // its other fields are not read.
  if (const Value* name = source.Find("$name")) {
    return Load(AssetSources::Resolve("./" + name->AsText(), name->Where()), expected);
  }
  Settings& settings = *_owned.emplace_back(Create(source, expected));
  Bind(source, settings);
  return settings;
}

std::unique_ptr<Settings> SettingsLoader::Create(const Value& source, const ClassInfo* expected) {
  const Value* const typeName = source.Find("$type");
  // An unknown `$type` is an error and does not fall back to `expected`.
  const ClassInfo* const type = typeName ? ClassInfo::Find(typeName->AsText()) : expected;
  if (!type) source.Fail(typeName ? "there is no class " + typeName->AsText() : "$type is missing");
  std::unique_ptr<Object> made = type->Create();
  if (!IsOfClass<Settings>(*made)) source.Fail(std::string(type->name) + " is not a class of settings");
  return std::unique_ptr<Settings>(static_cast<Settings*>(made.release()));
}

void SettingsLoader::Bind(const Value& source, Settings& settings) {
  AssetReader reader;
  ReadFields(source, settings, reader);
  settings.WhenLoaded();
}

}  // namespace engine
