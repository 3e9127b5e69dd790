#pragma once

#include "game/prelude.h"

namespace game::ui {

// Keeps its object at one apparent scale, whatever the scale of its parent.
class MaintainScale : public Component {
 public:
  static void Describe(Fields<MaintainScale>& fields);

 private:
  void Tick() override;

  Vec2 _mainScale = kOne;
};

}  // namespace game::ui
