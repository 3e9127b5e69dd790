#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Builds and owns the templates of a run. A template is a real but dormant object tree, so that making an instance is
// the same as cloning a live object, and code can read a template's fields without making one.
//
// A template that was handed out, or that a field refers to, may be held anywhere and stays for the run. One that was
// only ever copied can go once none of the copies made through `Assets::Instantiate` is left, since a copy needs
// nothing of its template; it is built again when it is next wanted.
class TemplateBuilder : public Object {
 public:
  TemplateBuilder();

  // `isHeld`: the caller may keep the template, which therefore stays.
  Ref<SceneObject> Load(std::string_view path, bool isHeld);
  void NoteCopy(std::string_view path, Ref<SceneObject> copy);
  // At the end of this frame, when what was destroyed in it has gone.
  void ReleaseUnused() { _isReleaseDue = true; }

 private:
  struct Entry {
    Ref<SceneObject> root;
    bool isHeld = false;
    std::vector<Ref<SceneObject>> copies;
  };

  void ReleaseIfDue();

  struct Unbound {
    Ref<Component> component;
    Value fields;
  };

  static void Build(const Blueprint& blueprint, SceneObject& object, std::vector<Unbound>& unbound);
  static void SetAttribute(SceneObject& object, const Value& attribute);

  // A path that failed to load keeps an empty entry, so that it is reported once.
  std::map<std::string, Entry, std::less<>> _byPath;
  std::vector<std::unique_ptr<SceneObject>> _owned;
  bool _isReleaseDue = false;
};

}  // namespace engine
