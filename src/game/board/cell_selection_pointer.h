#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::board {

// The corner marks around the selected item. One is shared by the whole board.
class CellSelectionPointer : public Component {
 public:
  static void Describe(Fields<CellSelectionPointer>& fields);

  void Show(bool smoothly);
  void Hide(bool smoothly);
  // True already while it is on its way in.
  bool IsShown() const { return _isShown; }

 private:
  void ScaleTo(float scale, Ease ease, bool smoothly);

  Ref<SceneObject> _icon;
  Tween _scaleLtd;
  bool _isShown = true;
};

}  // namespace game::board
