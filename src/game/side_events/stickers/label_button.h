#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::side_events {

// A bookmark of the album. That of the open page hangs out further than the others.
class LabelButton : public Component {
 public:
  static void Describe(Fields<LabelButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  void SetActiveLabel(bool isActive, bool smoothly);
  // No badge is shown for none.
  void UpdateCountStickers(bool smoothly, int count);

 private:
  void WhenCreated() override { _initPositionIcon = _icon->LocalPosition(); }

  Ref<SceneObject> _icon;
  Ref<engine::Button> _button;
  Ref<SceneObject> _counterObject;
  Ref<Text> _counterText;

  Vec2 _initPositionIcon;
  bool _isShowCounter = true;
  Tween _moveLtd;
  Tween _counterLtd;
};

}  // namespace game::side_events
