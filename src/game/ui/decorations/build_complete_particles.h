#pragma once

#include "game/prelude.h"

namespace game::ui {

// Showers the parts of a finished building with sparkles: every descendant tagged "NeedBuildParticles", in the shape of
// its picture. An animation clip calls it.
class BuildCompleteParticles : public Component {
 public:
  static void Describe(Fields<BuildCompleteParticles>& fields);

  void AddBuildCompleteParticles();
};

}  // namespace game::ui
