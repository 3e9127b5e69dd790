#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::ui {

enum class SmoothShowState { None, Show, Hide };

// Types a text out character by character, with a short fading tail, and takes it away again backwards, fading the drop
// shadow of `_shadow` along. The label holds the whole text throughout and only its characters change, so lines never
// move. What is typed out takes the label's colour of the moment the reveal started; with `_removeHtmlTags` it is drawn
// as the label draws it, highlights and gradient included.
class SmoothText : public Component {
 public:
  static void Describe(Fields<SmoothText>& fields);

  Ref<engine::Text> Text() const { return _label; }

  void SetText(std::string_view text);
  void SetSpeed(float value) { _speed = value; }

  // `time` is in seconds for each character; with 0 everything happens in the next frame.
  void Show(float time, Action onCompleted = {});
  void Hide(float time, Action onCompleted = {});
  bool IsCompleted() const { return _smoothShowState == SmoothShowState::None; }

  // Empties the label, and stops without calling back.
  void Refresh();

 private:
  void WhenCreated() override;
  void Tick() override;

  void Start(SmoothShowState state, float time, Action onCompleted);
  int Length() const;
  // Shows the first `count` of `length` characters, and the tail after them.
  void Reveal(int count, int length);

  Ref<engine::Text> _label;
  Ref<engine::Text> _shadow;
  bool _smoothlyAlpha = true;
  float _alphaStep = 0.08f;
  int _tailCount = 10;
  bool _removeHtmlTags = false;

  std::string _text;
  SmoothShowState _smoothShowState = SmoothShowState::None;
  float _speed = 1;
  float _currentTime = 0;
  float _needTime = 0;
  Action _onCompleted;
  Color _textColor;
  float _initAlphaShadow = 0;
};

}  // namespace game::ui
