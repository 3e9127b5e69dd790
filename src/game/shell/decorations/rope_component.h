#pragma once

#include "game/prelude.h"

namespace game::shell {

// Stretches a picture, drawn from left to right with its pivot on the left, from where it stands to a target.
class RopeComponent : public Component {
 public:
  static void Describe(Fields<RopeComponent>& fields);

  // Takes the present distance as the one at which the picture has its own length.
  void CalibrateDistance();

  Ref<SceneObject> target;
  float start_distance = 1;

 private:
  void Tick() override;
};

}  // namespace game::shell
