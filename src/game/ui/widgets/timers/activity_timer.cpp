/*
 * Shows a countdown and switches its look when the time runs out or comes back. SetTime chooses
 * between the two states, and `_isExpired` makes the resizing and the pulse start once at the
 * change, although the time arrives every frame. WhenCreated records the label's original size,
 * fitting and scale, which the return to the active state restores.
 */
#include "game/ui/widgets/timers/activity_timer.h"

#include <algorithm>
#include <array>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/timers/clock.h"

namespace game::ui {
namespace {

constexpr int kTimeIsUpTextId = 629;

struct PulseStep {
  float scale;
  float time;
  Ease ease;
};

// A heartbeat: one quick swell and one slow.
constexpr std::array<PulseStep, 4> kPulse{
    {{1.04f, 0.18f, Ease::OutBack}, {1, 0.34f, Ease::InQuad}, {1.04f, 0.38f, Ease::OutBack}, {1, 0.34f, Ease::InQuad}}};

void SetFitting(Text& text, bool bestFit, bool wrap, bool truncate) {
  text.SetBestFit(bestFit);
  text.SetWrap(wrap);
  text.SetTruncate(truncate);
}

}  // namespace

REGISTER_CLASS(ActivityTimer);

void ActivityTimer::Describe(Fields<ActivityTimer>& fields) {
  fields.Base<SortedView>();
  fields.Optional("_rectTransform", &ActivityTimer::_rectTransform);
  fields.Required("_text", &ActivityTimer::_text);
  fields.Optional("_clock", &ActivityTimer::_clock);
}

void ActivityTimer::WhenCreated() {
  ExpectCanvas();
  if (!_rectTransform) _rectTransform = Node();
  _initWidth = _rectTransform->SizeDelta().x;
  _initTextWidth = _text->Node().Size().x;
  _initTextHeight = _text->Node().Size().y;
  // The width that the frame has beyond its text: a frame of 300 around a text of 220 gives 80.
  _horizontalPadding = std::max(0.f, _rectTransform->Size().x - _initTextWidth);
  _initResizeTextForBestFit = _text->IsBestFit();
  _initWrap = _text->Wraps();
  _initTruncate = _text->Truncates();
  _initTextScale = _text->Node().LocalScale();
}

void ActivityTimer::SetTime(double time) {
  // A remainder of 0.9 becomes 0 and already counts as expired.
  if (const int seconds = ToInt(time); seconds > 0) {
    SetActiveTime(seconds);
  } else {
    SetExpiredTime();
  }
}

void ActivityTimer::SetActiveTime(int time) {
  _text->SetText(shell::CommonFunctions::TimeString(time));
  // The rest undoes the expired look, which is needed only on the first call after it.
  if (!_isExpired) return;
  _isExpired = false;
  // The pulse must stop before the scale is put back, or it would go on changing it.
  _timeTextBlinkLtd.Cancel();
  _text->Node().SetLocalScale(_initTextScale);
  SetFitting(*_text, _initResizeTextForBestFit, _initWrap, _initTruncate);
  Resize(_initWidth, _initTextWidth);
}

void ActivityTimer::SetExpiredTime() {
  shell::SetLocalizedText(_text, kTimeIsUpTextId);
  // Measured after the words are set, as the width depends on them. With a padding of 80, words of
  // 700 need 780, over the limit of 750, so they are fitted into the label; words of 400 need 480
  // and keep their normal size.
  const bool isTooLong = ExpiredPreferredWidth() > MaxExpiredWidth;
  SetFitting(*_text, isTooLong, isTooLong, isTooLong);
  if (_isExpired) return;
  _isExpired = true;
  const float width = GetExpiredWidth();
  // The text gets what the padding leaves: 670 of 750, or 400 of 480.
  Resize(width, width - _horizontalPadding);
  PlayTimeIsUpBlink();
}

float ActivityTimer::GetExpiredWidth() const {
  return std::min(ExpiredPreferredWidth(), MaxExpiredWidth);
}

float ActivityTimer::ExpiredPreferredWidth() const {
  return _text->PreferredWidth() + _horizontalPadding;
}

void ActivityTimer::Resize(float width, float textWidth) {
  // A change of state within the resize time would otherwise leave two tweens pulling at the same
  // width.
  _resizeLtd.Cancel();
  _resizeLtd = shell::RectTransformExtensions::LeanSizeX(_rectTransform, width, ResizeTime).Ease(Ease::OutQuad);
  Transition{true, ResizeTime, 0, Ease::OutQuad}.Value(_textResizeLtd, this, _text->Node().Size().x, textWidth,
                                                       {this, [this](float value) {
                                                          _text->Node().SetSize({value, _initTextHeight});
                                                        }});
}

void ActivityTimer::PlayTimeIsUpBlink(size_t step) {
  const PulseStep& pulse = kPulse.at(step);
  // Counted from the original scale, not the current one, so that repeated pulses cannot drift.
  _timeTextBlinkLtd = Tween::Scale(_text, _initTextScale * pulse.scale, pulse.time)
                          .Ease(pulse.ease)
                          .OnComplete({this, [this, step] { PlayTimeIsUpBlink((step + 1) % kPulse.size()); }});
}

}  // namespace game::ui
