#pragma once

#include "game/prelude.h"

namespace game::ui {

// Places along an arc, on which the reward dialogs fan their rewards out.
class ObjectsOnCurve : public Component {
 public:
  static void Describe(Fields<ObjectsOnCurve>& fields);

  // Anticlockwise for a positive step, and centred on the arc's direction.
  Vec2 GetGlobalPosition(int countObjects, int indexNumber) const;
  Vec2 GetLocalPosition(int countObjects, int indexNumber) const;

 private:
  float _radius = 0;
  float _stepAngle = 0;
  float _direction = 0;  // 0 is right, 90 up
  Vec2 _centerPos;       // in world units
};

}  // namespace game::ui
