#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// A parameter that stands for a scene object, and takes the object itself or any of its components in any form: `this`,
// `Node()`, `_root`, `_icon`.
class NodeRef : public Ref<SceneObject> {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(SceneObject& object) : Ref(object) {}
  NodeRef(SceneObject* object) : Ref(object) {}
  NodeRef(const Component& component) : Ref(component.Node()) {}
  NodeRef(const Component* component) : Ref(component ? &component->Node() : nullptr) {}
  template <class T>
  NodeRef(const Ref<T>& ref) : NodeRef(ref.Get()) {}
};

}  // namespace engine
