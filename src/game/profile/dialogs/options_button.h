#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game::profile {

// The button of one setting, which is struck through while the setting is off.
class OptionsButton : public Component {
 public:
  static void Describe(Fields<OptionsButton>& fields);

  Ref<engine::Button> Button() const { return _button; }

  void SetEnable(bool enable) { enable ? Enable() : Disable(); }
  void Enable() { _checker->SetActive(false); }
  void Disable() { _checker->SetActive(true); }

 private:
  Ref<engine::Button> _button;
  Ref<SceneObject> _checker;
};

}  // namespace game::profile
