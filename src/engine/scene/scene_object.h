#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A node of the scene tree: a rectangle placed in its parent's, which owns its children and components. World, local
// and anchored values agree straight after any write, also while the object is inactive.
class SceneObject final : public Object {
 public:
  // An empty, active object; a root of the scene when there is no parent.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // Lets generic code treat an object and a component alike.
  SceneObject& Node() { return *this; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // The names from the root down, for messages.
  std::string Path() const;
  // A template is a dormant tree outside the scene: it can be read and instantiated, and nothing in it runs.
  bool IsTemplate() const { return _isTemplate; }

  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool active);

  // ---- The tree

  Ref<SceneObject> Parent() const { return _parent; }
  // Becomes the last child. Without `keepWorldPose` the anchored position, scale and angles stay as they are. A parent
  // scaled to nothing cannot hold a pose, so the object then keeps its own scale.
  void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
  // True also for the object itself.
  bool IsChildOf(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
  // A copy, safe to walk while the tree changes.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A direct child, or a path of them such as "Root/Dummy".
  Ref<SceneObject> FindChild(std::string_view path) const;
  // The first descendant of that name, depth first.
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  // What "#name" means in a template: the nearest descendant, or else the nearest under each ancestor in turn.
  Ref<SceneObject> FindNearest(std::string_view path);
  // This object and all its descendants, parents first. The visitor must not change the tree.
  void Visit(FunctionView<void(SceneObject&)> visit);

  // ---- Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  // Takes a component whose fields are set, and runs its first hooks.
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> Get() const {
    return As<T>(FindComponent(Test<T>, Search::Self));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // On this object or the nearest ancestor.
  template <class T>
  Ref<T> GetInParent() const {
    return As<T>(FindComponent(Test<T>, Search::Ancestors));
  }
  // On this object or a descendant, depth first. Descendants that are switched off count only when asked for.
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    return As<T>(FindComponent(Test<T>, includeInactive ? Search::Descendants : Search::ActiveDescendants));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    const auto collect = [&](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) all.push_back(match);
      return false;
    };
    FindComponent(collect, includeInactive ? Search::Descendants : Search::ActiveDescendants);
    return all;
  }

  // ---- The rectangle

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Vec2 Size() const { return _size; }
  // These keep the anchored position and the size delta, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);
  // Whatever the anchors are.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_size * _pivot, _size * (kOne - _pivot)}; }
  Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

  // ---- The pose

  Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 WorldPosition() const { return WorldMatrix().origin; }
  void SetWorldPosition(Vec2 position);

  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  // The product of the local scales from the root down.
  Vec2 WorldScale() const;

  // Degrees, read back as 0..360. A turn about x or y is drawn flat, so 180 about y is a mirror.
  Vec3 LocalAngles() const { return _angles; }
  void SetLocalAngles(Vec3 angles);
  Vec3 WorldAngles() const;
  void SetWorldAngles(Vec3 angles);
  // The turn within the screen, anticlockwise.
  float LocalAngle() const { return _angles.z; }
  void SetLocalAngle(float degrees) { SetLocalAngles({_angles.x, _angles.y, degrees}); }
  float WorldAngle() const { return WorldAngles().z; }
  void SetWorldAngle(float degrees);

  const Affine& WorldMatrix() const { return _isWorldStale ? RefreshWorld() : _world; }
  Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }

 private:
  friend class Scene;
  friend class TemplateBuilder;

  enum class Search { Self, Ancestors, Descendants, ActiveDescendants };
  struct Pose {
    Vec2 position;
    Vec2 scale;
    Vec3 angles;
    Vec2 size;
  };
  using Siblings = std::vector<std::unique_ptr<SceneObject>>;

  explicit SceneObject(std::string name) : _name(std::move(name)) {}

  template <class T>
  static constexpr auto Test = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
  template <class T>
  static Ref<T> As(Component* component) {
    return dynamic_cast<T*>(component);
  }
  Component* FindComponent(FunctionView<bool(Component&)> test, Search search) const;

  // Links without running any hook.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  Component& Adopt(std::unique_ptr<Component> component, bool enabled);
  Siblings& SiblingList() const;
  std::unique_ptr<SceneObject> Detach();
  // The components of the whole subtree, parents first.
  std::vector<Ref<Component>> CollectComponents();
  // Objects are shown and hidden all the time, so the list of the components that a change reaches is pooled.
  using Affected = std::vector<Ref<Component>, BlockPool::Allocator<Ref<Component>>>;
  void MarkActivity(Affected& affected);
  void RefreshActivity();
  void Notify(void (Component::*hook)());
  void NotifyParent();

  Pose WorldPose() const { return {WorldPosition(), WorldScale(), WorldAngles(), _size}; }
  void TakePose(const Pose& pose);
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void RefreshRect(bool hasPivotMoved = false);
  void InvalidateWorld();
  const Affine& RefreshWorld() const;

  std::string _name;
  std::string _tag;
  SceneObject* _parent = nullptr;
  Siblings _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _anchoredPosition;
  Vec2 _sizeDelta;
  Vec2 _size;
  Vec2 _scale = kOne;
  Vec3 _angles;
  mutable Affine _world;
  mutable bool _isWorldStale = true;

  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  bool _isTemplate = false;
  bool _isPersistent = false;
  bool _isDying = false;
};

}  // namespace engine
