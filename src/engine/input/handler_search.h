#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// How the input system finds and calls the handlers of handlers.h.
namespace engine {

template <typename Handler>
std::vector<Ref<Component>> EnabledHandlers(Ref<SceneObject> object) {
  std::vector<Ref<Component>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    if (dynamic_cast<Handler*>(&*component) && component->IsActiveAndEnabled()) handlers.push_back(&*component);
  }
  return handlers;
}

// `object` or its nearest ancestor with an enabled handler of one of these kinds.
template <typename... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && (EnabledHandlers<Handlers>(object).empty() && ...)) object = object->Parent();
  return object;
}

// Calls `send` with each enabled handler of that kind on `object`. Handlers may destroy or disable anything.
template <typename Handler>
void SendTo(Ref<SceneObject> object, auto send) {
  for (const Ref<Component>& component : EnabledHandlers<Handler>(object)) {
    if (component && component->IsActiveAndEnabled())
      Guarded("an input handler", [&] { send(dynamic_cast<Handler&>(*component)); });
  }
}

}  // namespace engine
