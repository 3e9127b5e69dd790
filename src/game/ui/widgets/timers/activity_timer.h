#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Text;
}

namespace game::ui {

class Clock;

// The countdown of a timed event; its owner gives it the time every frame. Once the time is up it says so, widens to
// fit those words, and pulses until it is given time again.
class ActivityTimer : public SortedView {
 public:
  static constexpr float MaxExpiredWidth = 750;
  static constexpr float ResizeTime = 0.2f;

  static void Describe(Fields<ActivityTimer>& fields);

  // In seconds; parts of one are cut off.
  void SetTime(double time);
  void SetActiveTime(int time);
  void SetExpiredTime();
  float GetExpiredWidth() const;

 private:
  void WhenCreated() override;

  float ExpiredPreferredWidth() const;
  void Resize(float width, float textWidth);
  void PlayTimeIsUpBlink(size_t step = 0);

  Ref<SceneObject> _rectTransform;
  Ref<Text> _text;
  Ref<Clock> _clock;

  float _initWidth = 0;
  float _initTextWidth = 0;
  float _initTextHeight = 0;
  float _horizontalPadding = 0;
  bool _initResizeTextForBestFit = false;
  bool _initWrap = false;
  bool _initTruncate = false;
  Vec2 _initTextScale = kOne;
  bool _isExpired = false;
  Tween _resizeLtd;
  Tween _textResizeLtd;
  Tween _timeTextBlinkLtd;
};

}  // namespace game::ui
