#pragma once

#include <concepts>
#include <string>
#include <variant>

#include "engine/scene/scene_object.h"

namespace support {

// Somewhere to put the pointer: a world position, or the middle of an object, given as itself, as one of its
// components, or by name (see `FindVisible`).
class Place {
 public:
  Place(engine::Vec2 position) : _target(position) {}
  Place(float x, float y) : _target(engine::Vec2{x, y}) {}
  Place(std::string name) : _target(std::move(name)) {}
  Place(const char* name) : _target(std::string(name)) {}
  template <class T>
  Place(engine::Ref<T> object) : _target(engine::Ref<engine::SceneObject>(object->Node())) {}

  // Where it is now. Throws when no such object is visible.
  engine::Vec2 Position() const;

 private:
  std::variant<engine::Vec2, std::string, engine::Ref<engine::SceneObject>> _target;
};

}  // namespace support
