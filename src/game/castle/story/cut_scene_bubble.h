#pragma once

#include "game/shell/tweens/ltd_manager.h"

namespace game::ui {
class SmoothText;
}

namespace game::castle::CutScene {

// The scroll on which the opening is told. It unrolls sideways, and grows as high as its text needs.
class Bubble : public Component {
 public:
  static void Describe(Fields<Bubble>& fields);

  void Init();
  void InitSizes();

  void Show(bool smoothly, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});
  void UpdateHeightBubble(bool smoothly, Action onComplete = {});

  // Types the text out, after unrolling if need be.
  void ShowText(std::string_view text);
  void SetSpeedText(float speed);
  // The present text has been typed to its end.
  bool IsShownText() const { return _isShownText; }

 private:
  void SetWidth(float width, bool smoothly, Ease ease, Action onComplete);
  void TypeText();

  Ref<SceneObject> _parent;
  Ref<SceneObject> _rectTransform;
  Ref<SceneObject> _textRectTransform;
  Ref<ui::SmoothText> _text;

  bool _isShown = false;
  bool _isShownText = false;
  float _bubbleWidth = 0;
  shell::LtdManager _ltd;
};

}  // namespace game::castle::CutScene
