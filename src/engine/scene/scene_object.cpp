/*
 * Keeps the scene tree: ownership, activity, moves and searches. Each object sits in its parent's
 * child list, or in the scene's root list, and SiblingList hides the difference from the code that
 * moves it. Changes follow one order: links and flags are settled first, then hooks run over Refs
 * gathered beforehand, so a hook may change or destroy what comes next. The component lookups
 * share FindComponent, which differs only in where it goes after the object itself.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  return Scene::Current().Enter(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent.Get());
}

std::string SceneObject::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActive, active) == active) return;
  RefreshActivity();
  NotifyParent();
}

void SceneObject::MarkActivity(Affected& affected) {
  const bool active = _isActive && !_isTemplate && (!_parent || _parent->_isActiveInHierarchy);
  // Descendants depend on this result, so when it does not change the walk stops here. Switching
  // an object on under a hidden parent therefore reaches no component.
  if (std::exchange(_isActiveInHierarchy, active) == active) return;
  for (const auto& component : _components) affected.emplace_back(component.get());
  for (const auto& child : _children) child->MarkActivity(affected);
}

// The whole subtree is marked before any hook runs, so that hooks see a settled tree and are free to change it.
void SceneObject::RefreshActivity() {
  Affected affected;
  MarkActivity(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->RefreshRunning();
  }
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
  // The Ref of a destroyed object is false, so an object that has expired is not linked back into
  // the tree.
  if (parent == _parent || !Ref(this)) return;
  // Moving an object under itself or its own descendant would cut the branch off in a ring.
  if (_isTemplate || (parent && (parent->_isTemplate || parent->IsChildOf(*this)))) {
    throw std::logic_error(fmt::format("{} cannot be put under {}", Path(), parent ? parent->Path() : "the scene"));
  }
  // Pose and old parent must be read before the move, as both depend on the present parent
  // pointer.
  const Pose pose = WorldPose();
  const Ref<SceneObject> oldParent = _parent;

  // Detach finds the old list through the parent pointer, so it comes before the pointer changes;
  // SiblingList then gives the new one.
  std::unique_ptr<SceneObject> self = Detach();
  _parent = parent.Get();
  SiblingList().push_back(std::move(self));
  InvalidateWorld();
  if (keepWorldPose) TakePose(pose);
  RefreshRect();
  RefreshActivity();
  for (const Ref<Component>& component : CollectComponents()) {
    if (component) component->Run(&Component::WhenParentChanged);
  }
  if (oldParent) oldParent->Notify(&Component::WhenChildChanged);
  NotifyParent();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const Siblings& siblings = SiblingList();
  return static_cast<int>(std::ranges::find(siblings, this, &Siblings::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  Siblings& siblings = SiblingList();
  // An index out of range goes to the nearest end, and an empty list gives 0.
  index = std::clamp(index, 0, std::max(static_cast<int>(siblings.size()) - 1, 0));
  if (!Ref(this) || index == SiblingIndex()) return;
  std::unique_ptr<SceneObject> self = Detach();
  // The index counts places after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  siblings.insert(siblings.begin() + index, std::move(self));
  NotifyParent();
}

void SceneObject::SetAsLastSibling() {
  // The size is one past the last place, and the clamp brings it back.
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

SceneObject::Siblings& SceneObject::SiblingList() const {
  return _parent ? _parent->_children : Scene::Current()._roots;
}

// Leaves the parent pointer as it was; the caller must put the object elsewhere or clear it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  Siblings& siblings = SiblingList();
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  return *_children.emplace_back(std::move(child));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // The first child with a matching name decides. If the rest of the path fails below it, a
    // later sibling of the same name is not tried.
    return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindNearest(std::string_view path) {
  if (path.empty() || path == ".") return this;
  const size_t slash = path.find('/');
  const auto search = [&](SceneObject& top, std::string_view name) -> SceneObject* {
    // Goes level by level, so a shallow match wins over a deeper one, and the top itself counts
    // only when nothing below it matches.
    std::vector<SceneObject*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
      for (const auto& child : queue[i]->_children) {
        if (child->_name == name) return child.get();
        queue.push_back(child.get());
      }
    }
    return top._name == name ? &top : nullptr;
  };
  SceneObject* found = nullptr;
  // Each step up searches the whole subtree of that ancestor. The climb ends at the root, so other
  // roots are not reached.
  for (SceneObject* scope = this; scope && !found; scope = scope->_parent)
    found = search(*scope, path.substr(0, slash));
  // Later names may lie at any depth below the previous match. For "a/b/c" the first round takes
  // "b" from between the slashes; the second finds no further slash, takes "c" to the end and
  // stops.
  for (size_t start = slash; found && start != path.npos;) {
    const size_t end = path.find('/', start + 1);
    found = search(*found, path.substr(start + 1, end - start - 1));
    start = end;
  }
  return found;
}

void SceneObject::Visit(FunctionView<void(SceneObject&)> visit) {
  visit(*this);
  for (const auto& child : _children) child->Visit(visit);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, bool enabled) {
  component->_node = this;
  component->_isEnabled = enabled;
  return *_components.emplace_back(std::move(component));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = Adopt(std::move(component), true);
  // On a template neither call has an effect: creation is refused, and what is not created cannot
  // run.
  attached.RunCreation();
  attached.RefreshRunning();
  return attached;
}

Component* SceneObject::FindComponent(FunctionView<bool(Component&)> test, Search search) const {
  // A test that returns false throughout turns the search into a full walk, which is how
  // GetAllInChildren collects its matches.
  for (const auto& component : _components) {
    if (test(*component)) return component.get();
  }
  if (search == Search::Self) return nullptr;
  if (search == Search::Ancestors) return _parent ? _parent->FindComponent(test, search) : nullptr;
  for (const auto& child : _children) {
    // Skips the child's whole branch. The object the search began on is not checked for being
    // active.
    if (search == Search::ActiveDescendants && !child->_isActive) continue;
    if (Component* found = child->FindComponent(test, search)) return found;
  }
  return nullptr;
}

std::vector<Ref<Component>> SceneObject::CollectComponents() {
  return GetAllInChildren<Component>(true);
}

void SceneObject::Notify(void (Component::*hook)()) {
  // Reads the size on each round, since a hook may add components to this object.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Run(hook);
}

void SceneObject::NotifyParent() {
  if (_parent) _parent->Notify(&Component::WhenChildChanged);
}

}  // namespace engine
