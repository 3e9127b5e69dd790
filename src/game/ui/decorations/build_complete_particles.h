#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game::ui {

// Showers the parts of a finished building with sparkles: every descendant tagged "NeedBuildParticles", in the shape of
// its picture. An animation clip calls it.
class BuildCompleteParticles : public Component {
 public:
  static void Describe(Fields<BuildCompleteParticles>& fields);

  void AddBuildCompleteParticles();
  // The same for any building, depth first; gives the new particle systems, which are not yet playing unless their
  // template says so.
  static std::vector<Ref<ParticleSystem>> AddTo(SceneObject& building);
};

}  // namespace game::ui
