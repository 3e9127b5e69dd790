#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// A button whose owner changes its picture and its label.
class CustomButton : public Component {
 public:
  static void Describe(Fields<CustomButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  Ref<engine::Image> Image() const { return _image; }
  Ref<engine::Text> Text() const { return _text; }

 private:
  Ref<engine::Button> _button;
  Ref<engine::Image> _image;
  Ref<engine::Text> _text;
};

}  // namespace game::ui
