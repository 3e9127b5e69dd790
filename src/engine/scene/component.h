#pragma once

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
template <class T>
class Fields;

// A piece of behaviour or appearance on a scene object, which owns it. A class overrides the hooks it needs; an
// exception in a hook is logged, and the frame goes on. No hook runs on a template itself, only on its instances.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not available in the constructor; set up in `WhenCreated`.
  SceneObject& Node() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _isRunning; }

  // Says that a clip or a tool wrote to bound fields directly.
  void NotifyAnimated();

 protected:
  // Inside instantiation, once the fields of the whole instance are bound, parents first; also on inactive objects.
  virtual void WhenCreated() {}
  // Whenever `IsActiveAndEnabled` becomes true.
  virtual void WhenEnabled() {}
  // Once, before the first `Tick`.
  virtual void WhenStarted() {}
  // The object's rectangle changed its size or pivot; also while inactive.
  virtual void WhenResized() {}
  // A direct child was added, removed, reordered, switched on or off, resized or scaled.
  virtual void WhenChildChanged() {}
  // The object, or one of its ancestors, was given another parent.
  virtual void WhenParentChanged() {}
  virtual void WhenAnimated() {}
  virtual void WhenDisabled() {}
  // Parents first, while children and fields are still whole; also on inactive objects.
  virtual void WhenDestroyed() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // Once a frame while active and enabled. Reaching these defaults takes the component off the frame's list, which is
  // why they cannot be called from an override.
  virtual void Tick() { _wantsTick = false; }
  virtual void LateTick() { _wantsLateTick = false; }

  void Run(void (Component::*hook)());
  void RunCreation();
  void RefreshRunning();
  void RunDestruction();

  SceneObject* _node = nullptr;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isStarted = false;
  bool _isDying = false;
  bool _isListed = false;
  bool _wantsTick = true;
  bool _wantsLateTick = true;
};

}  // namespace engine
