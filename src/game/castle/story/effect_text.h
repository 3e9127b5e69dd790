#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game::castle {

// A line of a title that writes itself out, led by sparkles, on a ribbon that stretches with it.
class EffectText : public Component {
 public:
  static void Describe(Fields<EffectText>& fields);

  // Shrinks the letters until the line fits. Gives the seconds until `onComplete`.
  float Play(std::string value, int maxWidth, float delay, Action onComplete = {});
  void Hide(float time, float delay, Action onComplete = {});
  // Of the sparkles.
  void SetSortingLayerAndOrder(std::string_view layer, int order);

 private:
  void WhenCreated() override;
  void Tick() override;

  void FitText(int maxWidth);
  void WriteOut();
  // These take the share of the line that is written.
  void PlaceLetters(float share);
  void PlaceSparkles(float share);
  void PlaceRibbon(float share);

  Ref<CanvasGroup> _effectCanvasGroup;
  Ref<Text> _text;
  Ref<SceneObject> _titleLeftBack;
  Ref<SceneObject> _titleRightBack;
  Ref<SceneObject> _titleCenterBack;
  Ref<SceneObject> _particleRoot;
  float _textShowTimeDelay = 0.45f;
  // How far before and after the text the sparkles run, as a share of its width.
  float _particleMovePadding = 0.1f;

  bool _isPlaying = false;
  std::string _value;
  float _time = 0;
  float _textShowTime = 1;
  float _prefferedWidth = 0;
};

}  // namespace game::castle
