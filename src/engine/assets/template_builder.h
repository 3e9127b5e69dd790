#pragma once

#include <map>
#include <memory>

#include "engine/assets/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Builds and owns the templates of a run. A template is a real but dormant object tree, so that making an instance is
// the same as cloning a live object, and code can read a template's fields without making one.
class TemplateBuilder {
 public:
  Ref<SceneObject> Load(std::string_view path);

 private:
  struct Unbound {
    Ref<Component> component;
    Value fields;
  };

  static void Build(const Blueprint& blueprint, SceneObject& object, std::vector<Unbound>& unbound);
  static void SetAttribute(SceneObject& object, const Value& attribute);

  // A path that failed to load keeps an empty entry, so that it is reported once.
  std::map<std::string, Ref<SceneObject>, std::less<>> _byPath;
  std::vector<std::unique_ptr<SceneObject>> _owned;
};

}  // namespace engine
