/*
 * Drives the life of scene objects from the runtime's phases. Clone builds a copy without running
 * hooks, and Enter links it into the tree and then creates and enables its components. Components
 * that start running land in one list, which Update and LateUpdate walk and LateUpdate prunes.
 * Destruction runs the hooks first, then expires the Refs, and leaves the memory to the runtime
 * until the frame is over. Hooks may change the tree at nearly any point, so the loops here use
 * indexes or lists of Refs.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/block_pool.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Scene::Scene() {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Update).Add({this, &Scene::Update});
  runtime.On(Phase::LateUpdate).Add({this, &Scene::LateUpdate});
  runtime.On(Phase::Destruction).Add({this, &Scene::DestroyDoomed});
  runtime.On(Phase::SceneChange).Add({this, &Scene::ChangeScene});
  runtime.OnShutdown.Add({this, &Scene::Shutdown});
}

Scene& Scene::Current() {
  return PerRun<Scene>();
}

Ref<SceneObject> Scene::Find(std::string_view name) const {
  for (const auto& root : _roots) {
    if (root->Name() == name) return root.get();
    if (const Ref<SceneObject> found = root->FindDescendant(name)) return found;
  }
  return nullptr;
}

SceneObject& Scene::Clone(SceneObject& original, SceneObject* parent, bool keepWorldPose) {
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<const Component*, Component*>> components;
  std::unique_ptr<SceneObject> root;
  // Parents are visited first, so the copy of a source's parent is already in the map when the
  // source is reached.
  original.Visit([&](SceneObject& source) {
    std::unique_ptr<SceneObject> made(new SceneObject(source._name));
    SceneObject& copy =
        root ? static_cast<SceneObject*>(copies.at(source._parent))->Adopt(std::move(made)) : *(root = std::move(made));
    copies[&source] = &copy;
    // The template, persistent and dying marks are left at their defaults, which lets the copy of
    // a template run.
    copy._tag = source._tag;
    copy._isActive = source._isActive;
    copy._anchorMin = source._anchorMin;
    copy._anchorMax = source._anchorMax;
    copy._pivot = source._pivot;
    copy._anchoredPosition = source._anchoredPosition;
    copy._sizeDelta = source._sizeDelta;
    copy._size = source._size;
    copy._scale = source._scale;
    copy._angles = source._angles;
    for (const auto& component : source._components) {
      std::unique_ptr<Component> blank(static_cast<Component*>(ClassInfo::Of(*component).create()));
      Component& twin = copy.Adopt(std::move(blank), component->_isEnabled);
      copies[component.get()] = &twin;
      components.emplace_back(component.get(), &twin);
    }
  });
  // Fields wait until the whole subtree has its twins, because a reference may point to an object
  // visited later. A target outside the subtree is not in the map and stays as it is.
  for (const auto& [source, twin] : components) {
    CopyFields(*source, *twin, [&](Object* target) {
      const auto found = copies.find(target);
      return found != copies.end() ? found->second : target;
    });
  }
  root->_name += "(Clone)";
  SceneObject& entered = Enter(std::move(root), parent, keepWorldPose ? &original : nullptr);
  // The copy's callbacks and tweens have started; the pool takes its spare blocks in this frame, which allocates
  // anyway.
  BlockPool::TopUp();
  return entered;
}

SceneObject& Scene::Enter(std::unique_ptr<SceneObject> object, SceneObject* parent, const SceneObject* poseOf) {
  if (parent && parent->_isTemplate) throw std::logic_error("nothing can be added to the template " + parent->Path());
  SceneObject& entered = parent ? parent->Adopt(std::move(object)) : *_roots.emplace_back(std::move(object));
  // Pose, rectangle and activity are settled before the first hook, so hooks see a finished
  // object.
  if (poseOf) entered.TakePose(poseOf->WorldPose());
  entered.RefreshRect();
  // The marked list goes unused: the loop below refreshes all components of the subtree, including
  // those on inactive objects, which still get WhenCreated.
  SceneObject::Affected marked;
  entered.MarkActivity(marked);
  const std::vector<Ref<Component>> components = entered.CollectComponents();
  // Two passes, so that the whole subtree is created before any part of it is enabled. A hook may
  // destroy a later component, hence the check of each Ref.
  for (const auto step : {&Component::RunCreation, &Component::RefreshRunning}) {
    for (const Ref<Component>& component : components) {
      if (component) (*component.*step)();
    }
  }
  entered.NotifyParent();
  return entered;
}

void Scene::List(Component& component) {
  // The flag keeps a component that is switched off and on within a frame from being listed, and
  // ticked, twice.
  if (!std::exchange(component._isListed, true)) _listed.emplace_back(component);
}

void Scene::Update() {
  // What a start hook creates is started in the same pass; what a tick creates waits for the next frame.
  for (size_t i = 0; i < _listed.size(); ++i) {
    Component* const component = _listed[i].Get();
    if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
      component->Run(&Component::WhenStarted);
    }
  }
  // The count is taken before the first tick, so components listed by a tick are left for later.
  for (size_t i = 0, count = _listed.size(); i < count; ++i) {
    Component* const component = _listed[i].Get();
    // A component that was listed but stopped during the start pass can be switched on by a tick.
    // It has not started yet, so it is passed over here and LateUpdate starts it.
    if (component && component->_isRunning && component->_isStarted && component->_wantsTick) {
      component->Run(&Component::Tick);
    }
  }
}

void Scene::LateUpdate() {
  for (size_t i = 0; i < _listed.size(); ++i) {
    Component* const component = _listed[i].Get();
    if (!component || !component->_isRunning) continue;
    if (!std::exchange(component->_isStarted, true)) component->Run(&Component::WhenStarted);
    // Running is checked again because the start hook may have disabled or destroyed the
    // component.
    if (component->_isRunning && component->_wantsLateTick) component->Run(&Component::LateTick);
  }
  std::erase_if(_listed, [](const Ref<Component>& listed) {
    Component* const component = listed.Get();
    if (!component) return true;
    // Clearing the flag along with the entry lets List add the component again when it is next
    // enabled.
    component->_isListed = component->_isRunning && (component->_wantsTick || component->_wantsLateTick);
    return !component->_isListed;
  });
}

void Scene::DestroyLater(Ref<Object> objectOrComponent) {
  _doomed.push_back(objectOrComponent);
}

void Scene::DestroyDoomed() {
  for (size_t i = 0; i < _doomed.size(); ++i) {
    // A copy, since destruction hooks may queue more and move the array. The loop reads the size
    // anew, so those are destroyed in this same pass.
    const Ref<Object> doomed = _doomed[i];
    // One that cannot be destroyed must not hold up the rest.
    Guarded("a deferred destruction", [&] {
      DestroyImmediate(doomed.As<SceneObject>());
      DestroyImmediate(doomed.As<Component>());
    });
  }
  _doomed.clear();
}

void Scene::DestroyNow(SceneObject& object) {
  if (object._isTemplate) throw std::logic_error("the template " + object.Path() + " cannot be destroyed");
  if (std::exchange(object._isDying, true)) return;
  // Hooks may add objects to the subtree, or rescue some from it.
  for (bool isSettled = false; !isSettled;) {
    // Passes repeat until one finds nothing left to destroy. A component added by a hook is met in
    // the next pass, and one whose object was moved out of the subtree is skipped and lives on.
    isSettled = true;
    for (const Ref<Component>& component : object.CollectComponents()) {
      if (!component || component->_isDying || !component->_node->IsChildOf(object)) continue;
      component->RunDestruction();
      isSettled = false;
    }
  }
  if (!Ref(object)) return;  // A hook destroyed an ancestor, and this went with it.
  // Refs to the whole subtree turn false together, after the last hook has run.
  object.Visit([](SceneObject& dead) {
    for (const auto& component : dead._components) component->Expire();
    dead._isActiveInHierarchy = false;
    dead.Expire();
  });
  // Detach and NotifyParent both go through the parent pointer, so it is cleared last.
  Runtime::Current().DeleteAfterFrame(object.Detach());
  object.NotifyParent();
  object._parent = nullptr;
}

void Scene::DestroyNow(Component& component) {
  if (component._isDying) return;
  component.RunDestruction();
  component.Expire();
  auto& siblings = component._node->_components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Ownership moves to the runtime before the slot is erased, so the component outlives a call
  // made from one of its own methods.
  Runtime::Current().DeleteAfterFrame(std::move(*place));
  siblings.erase(place);
}

void Scene::DestroyRoots(bool persistent) {
  // Destroying a root erases it from the root list, so the matching ones are gathered first.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : _roots) {
    if (root->_isPersistent == persistent) roots.emplace_back(root.get());
  }
  for (const Ref<SceneObject>& root : roots) DestroyImmediate(root);
}

void Scene::Load(std::string name) {
  _nextName = std::move(name);
}

void Scene::ChangeScene() {
  if (_nextName.empty()) return;
  // Taking the name now means a missing scene is reported once, and a Load called by a hook below
  // is kept for the next change.
  const std::string name = std::exchange(_nextName, {});
  // The template is looked up before anything is destroyed, so a wrong name leaves the present
  // scene standing.
  const Ref<SceneObject> scene = Assets::Load<SceneObject>("Scenes/" + name);
  if (!scene) return LogError("there is no scene \"{}\"", name);
  DestroyRoots(false);
  _name = name;
  Instantiate(scene);
}

void Scene::Shutdown() {
  // Destruction hooks may create new roots, so this goes on until none is left.
  while (!_roots.empty()) {
    DestroyRoots(true);
    DestroyRoots(false);
  }
}

void Destroy(Ref<SceneObject> object) {
  if (object) Scene::Current().DestroyLater(object);
}

void Destroy(Ref<Component> component) {
  if (component) Scene::Current().DestroyLater(component);
}

void DestroyImmediate(Ref<SceneObject> object) {
  if (object) Scene::Current().DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
  if (component) Scene::Current().DestroyNow(*component);
}

}  // namespace engine
