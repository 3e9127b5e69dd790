/*
 * Turns the references written in settings and templates into object pointers, and checks names
 * against the known ones. A record is loaded in place as settings, "#name" is searched for from
 * the scope, and other text is taken as an asset path. Whatever turns up has to pass the field's
 * class test, or the reference fails.
 */
#include "engine/assets/asset_reader.h"

#include <fmt/core.h>

#include "engine/assets/asset_sources.h"
#include "engine/assets/settings_loader.h"
#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// The object itself or one of its components, whichever the field wants.
Object* Pick(Ref<SceneObject> object, ClassTest test) {
  if (!object || test(*object)) return object.Get();
  for (const auto& component : object->Components()) {
    if (test(*component)) return component.get();
  }
  return nullptr;
}

Object* Pick(Ref<Settings> settings, ClassTest test) {
  return settings && test(*settings) ? settings.Get() : nullptr;
}

}  // namespace

Object* AssetReader::Resolve(const Value& reference, const std::type_info& type, ClassTest test) {
  Object* found = nullptr;
  if (reference.IsRecord()) {
    found = Pick(PerRun<SettingsLoader>().LoadInPlace(reference, ClassInfo::Find(type)), test);
  } else if (const std::string text = reference.AsText(); text.starts_with('#')) {
    found = Pick(_scope ? _scope->FindNearest(text.substr(1)) : nullptr, test);
  } else {
    const std::string path = AssetSources::Resolve(text, reference.Where());
    const bool mayBeSettings = type != typeid(SceneObject);
    if (mayBeSettings) found = Pick(PerRun<SettingsLoader>().Load(path, ClassInfo::Find(type)), test);
    // Settings come first, so a template at the same path is tried when they are missing or fail
    // the class test. A SceneObject field skips the settings.
    if (!found) found = Pick(Assets::Load<SceneObject>(path), test);
  }
  if (found) return found;
  const std::string where = reference.IsRecord() ? "here" : "at " + reference.AsText();
  reference.Fail(fmt::format("there is no {} {}", ReadableTypeName(type.name()), where));
}

void AssetReader::Check(std::string_view kind, const Value& name) {
  const auto* isKnown = PerRun<Checks>().Find(kind);
  if (!isKnown) return;
  if (name.IsList()) {
    // Items are checked one by one, so that the failure falls on the wrong name and not on the
    // list.
    for (const Value& item : name.Items()) Check(kind, item);
  } else if (!name.AsText().empty() && !(*isKnown)(name.AsText())) {
    name.Fail(fmt::format("there is no {} \"{}\"", kind, name.AsText()));
  }
}

}  // namespace engine
