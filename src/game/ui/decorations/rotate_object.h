#pragma once

#include "game/prelude.h"

namespace game::ui {

// Turns its object at a steady pace.
class RotateObject : public Component {
 public:
  static void Describe(Fields<RotateObject>& fields);

 private:
  void Tick() override;

  float _speed = 0;  // degrees a second, anticlockwise
};

}  // namespace game::ui
