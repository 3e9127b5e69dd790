#pragma once

#include "game/prelude.h"

namespace game::shell {

// A rectangle that is pushed about by its edges: setting one moves the whole rectangle and keeps its size.
class CustomRect {
 public:
  constexpr CustomRect() = default;
  constexpr CustomRect(Vec2 position, Vec2 size) : _position(position), _size(size) {}

  // The centre.
  constexpr Vec2 Position() const { return _position; }
  constexpr Vec2 Size() const { return _size; }
  constexpr float XMin() const { return _position.x - _size.x / 2; }
  constexpr float YMax() const { return _position.y + _size.y / 2; }
  constexpr float XMax() const { return _position.x + _size.x / 2; }
  constexpr float YMin() const { return _position.y - _size.y / 2; }

  constexpr void SetPosition(Vec2 position) { _position = position; }
  constexpr void SetSize(Vec2 size) { _size = size; }
  constexpr void SetXMin(float x) { _position.x = x + _size.x / 2; }
  constexpr void SetXMax(float x) { _position.x = x - _size.x / 2; }
  constexpr void SetYMin(float y) { _position.y = y + _size.y / 2; }
  constexpr void SetYMax(float y) { _position.y = y - _size.y / 2; }

 private:
  Vec2 _position;
  Vec2 _size;
};

}  // namespace game::shell
