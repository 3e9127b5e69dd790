#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

// A call written in a template: an operation, listed by some component's `Describe`, with a text argument.
struct Call {
  static void Describe(Fields<Call>& fields);

  // Whether a component of `object` has the operation.
  static bool CanInvoke(const SceneObject& object, std::string_view operation);
  // Calls every component of `object` that has the operation; logs an error when none does.
  static void Invoke(SceneObject& object, std::string_view operation, const std::string& argument);

  // Does nothing without a target.
  void Invoke() const;

  Ref<SceneObject> target;
  std::string operation;
  std::string argument;
};

}  // namespace engine
