/*
 * Turns a component's flags and its object's activity into hook calls. Run is the gate: no hook
 * passes before RunCreation or after RunDestruction, and exceptions stay inside it.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  RefreshRunning();
}

void Component::NotifyAnimated() {
  Run(&Component::WhenAnimated);
}

void Component::Run(void (Component::*hook)()) {
  if (_isCreated) Guarded(typeid(*this).name(), [&] { (this->*hook)(); });
}

void Component::RunCreation() {
  if (_isCreated || _isDying || _node->IsTemplate()) return;
  _isCreated = true;
  Run(&Component::WhenCreated);
}

void Component::RefreshRunning() {
  const bool shouldRun = _isCreated && _isEnabled && !_isDying && _node->IsActiveInHierarchy();
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  if (shouldRun) Scene::Current().List(*this);
  Run(shouldRun ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void Component::RunDestruction() {
  // Setting the dying flag first makes RefreshRunning stop a running component, so WhenDisabled
  // comes before WhenDestroyed. The created flag falls last because Run needs it.
  if (std::exchange(_isDying, true)) return;
  RefreshRunning();
  Run(&Component::WhenDestroyed);
  _isCreated = false;
}

}  // namespace engine
