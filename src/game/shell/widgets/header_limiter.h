#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::shell {

// Lets a header grow with its text up to a width, and from there on shrinks the text instead.
class HeaderLimiter : public Component {
 public:
  static void Describe(Fields<HeaderLimiter>& fields);

 private:
  void WhenResized() override;

  Ref<SceneObject> _headerRectTransform;
  Ref<Text> _text;
  float _maxWidth = 0;
};

}  // namespace game::shell
