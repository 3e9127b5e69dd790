/*
 * Looks up a target given by name anew on each call, so the result follows the object as it moves.
 */
#include "support/place.h"

#include "support/screen_reader.h"

namespace support {

engine::Vec2 Place::Position() const {
  if (const auto* position = std::get_if<engine::Vec2>(&_target)) return *position;
  if (const auto* name = std::get_if<std::string>(&_target)) return GetVisible(*name)->WorldRect().Center();
  return std::get<engine::Ref<engine::SceneObject>>(_target)->WorldRect().Center();
}

}  // namespace support
