/*
 * Runs named operations on the components of a scene object through the class registry. An object
 * without the operation is logged, and an exception in one component does not keep the next from
 * being called.
 */
#include "engine/scene/call.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"

namespace engine {

void Call::Describe(Fields<Call>& fields) {
  fields.Required("target", &Call::target);
  fields.Required("operation", &Call::operation);
  fields.Optional("argument", &Call::argument);
}

bool Call::CanInvoke(const SceneObject& object, std::string_view operation) {
  return std::ranges::any_of(object.Components(), [&](const auto& each) { return HasOperation(*each, operation); });
}

void Call::Invoke(SceneObject& object, std::string_view operation, const std::string& argument) {
  if (!CanInvoke(object, operation)) return LogError("{} has no operation {}", object.Path(), operation);
  // Indexes into a freshly read list each time, since an operation may add components and move the
  // array.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Guarded("a call from an asset", [&] { InvokeOperation(*object.Components()[i], operation, argument); });
  }
}

void Call::Invoke() const {
  if (target) Invoke(*target, operation, argument);
}

}  // namespace engine
