#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::shell {

// Draws a line under the last line of a label, as under a link.
class UITextUnderlineLastLine : public Component {
 public:
  static void Describe(Fields<UITextUnderlineLastLine>& fields);

 private:
  void WhenCreated() override;
  void WhenEnabled() override { Refresh(); }
  void LateTick() override { Refresh(); }

  void EnsureUnderline();
  void Refresh();

  Ref<Text> _text;
  Ref<SceneObject> _underline;
  float _thickness = 2;
  // From the baseline down to the top of the underline.
  float _offset = 2;
  bool _useTextColor = true;
  Color _underlineColor{1, 0, 0, 1};
};

}  // namespace game::shell
