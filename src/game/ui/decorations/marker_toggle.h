#pragma once

#include "game/prelude.h"

namespace game::ui {

namespace Fbx {

// What one flag of the profile switches on and off. Nothing is undone when the flag goes away.
struct Toggle {
  static void Describe(Fields<Toggle>& fields);

  void UpdateState() const;

  std::string nameMarker;
  std::vector<Ref<SceneObject>> enableObjects;
  std::vector<Ref<SceneObject>> disableObjects;
};

}  // namespace Fbx

// Changes a piece of scenery as the player earns flags.
class MarkerToggle : public Component {
 public:
  static void Describe(Fields<MarkerToggle>& fields);

 private:
  void WhenCreated() override;
  void UpdateStates() const;

  std::vector<Fbx::Toggle> _toggles;
};

}  // namespace game::ui
