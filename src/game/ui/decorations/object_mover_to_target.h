#pragma once

#include "game/prelude.h"

namespace game::ui {

// Keeps its object on top of another, wherever the two hang in the scene.
class ObjectMoverToTarget : public Component {
 public:
  static void Describe(Fields<ObjectMoverToTarget>& fields);

 private:
  void LateTick() override;

  Ref<SceneObject> _target;
};

}  // namespace game::ui
