#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::ui {

// A button for leaving that can show what leaving costs.
class ExitButton : public Component {
 public:
  static void Describe(Fields<ExitButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  void SetCountHearts(int count);
  void SetStateButton(bool withoutLosingHeart);

 private:
  Ref<engine::Button> _button;
  Ref<Text> _countHertsLabel;
  Ref<SceneObject> _heartsObject;
};

}  // namespace game::ui
