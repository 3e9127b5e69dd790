#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Owns the root objects, runs the components' per-frame hooks, and carries out instantiation, destruction and changes
// of scene. A scene is the template "Scenes/<name>".
class Scene : public Object {
 public:
  Scene();
  static Scene& Current();

  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  // The first object of that name anywhere, active or not.
  Ref<SceneObject> Find(std::string_view name) const;

  // After this frame, destroys every root that is not kept and instantiates the named scene.
  void Load(std::string name);
  const std::string& Name() const { return _name; }
  void KeepAcrossLoads(SceneObject& root) { root._isPersistent = true; }

  // The free functions below are the usual way to these.
  SceneObject& Clone(SceneObject& original, SceneObject* parent, bool keepWorldPose);
  void DestroyLater(Ref<Object> objectOrComponent);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);

 private:
  friend class Component;
  friend class SceneObject;

  SceneObject& Enter(std::unique_ptr<SceneObject> object, SceneObject* parent, const SceneObject* poseOf = nullptr);
  void List(Component& component);
  void Update();
  void LateUpdate();
  void DestroyDoomed();
  void DestroyRoots(bool persistent);
  void ChangeScene();
  void Shutdown();

  std::vector<std::unique_ptr<SceneObject>> _roots;
  // Running components in the order they were enabled, and some that have stopped since the last frame.
  std::vector<Ref<Component>> _listed;
  std::vector<Ref<Object>> _doomed;
  std::string _name;
  std::string _nextName;
};

// Copies a template, or a live subtree, under `parent`; the copy is named after it with "(Clone)". Bound fields are
// copied, and references within the subtree point into the copy. Given a component, gives that component of the copy.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr, bool keepWorldPose = false) {
  SceneObject& copy = Scene::Current().Clone(original->Node(), parent.Get(), keepWorldPose);
  if constexpr (std::same_as<T, SceneObject>) {
    return copy;
  } else {
    return copy.Get<T>();
  }
}

// At the end of the frame. Nothing happens for a false Ref. Destroying a component leaves its object.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);
// At once: Refs turn false inside the call. The memory lasts until the end of the frame, so the caller may be a method
// of what it destroys.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);

}  // namespace engine
