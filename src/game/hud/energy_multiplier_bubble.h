#pragma once

#include "game/prelude.h"
#include "game/ui/bubbles/bubble.h"

namespace engine {
class Text;
}  // namespace engine

namespace game::hud {

// Says what a tap on a generator costs and gives, each time the player switches the energy multiplier.
class EnergyMultiplierBubble : public ui::Bubble {
 public:
  static void Describe(Fields<EnergyMultiplierBubble>& fields);

  using Bubble::Init;
  void Init(int countEnergy);

 private:
  Ref<SceneObject> _row1;
  Ref<SceneObject> _row2;
  Ref<Text> _label1;
  Ref<Text> _label2;
};

}  // namespace game::hud
