/*
 * Shows and hides text one character at a time by giving the label a colour for each glyph. Show
 * and Hide only record a direction, a pace and a callback through Start; Tick then turns elapsed
 * time into a character count, and Reveal turns that count into glyph poses. An empty pose list
 * hands drawing back to the label. A new run replaces the one under way, whose callback is then
 * dropped.
 */
#include "game/ui/widgets/smooth_text.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "game/shell/helpers/graphic_extensions.h"
#include "game/shell/text/text_extensions.h"

namespace game::ui {

REGISTER_CLASS(SmoothText);

void SmoothText::Describe(Fields<SmoothText>& fields) {
  fields.Required("_label", &SmoothText::_label);
  fields.Optional("_shadow", &SmoothText::_shadow);
  fields.Optional("_smoothlyAlpha", &SmoothText::_smoothlyAlpha);
  fields.Optional("_alphaStep", &SmoothText::_alphaStep);
  fields.Optional("_tailCount", &SmoothText::_tailCount);
  fields.Optional("_removeHtmlTags", &SmoothText::_removeHtmlTags);
}

void SmoothText::WhenCreated() {
  // Fades scale this starting alpha, so a shadow designed at 0.5 comes back to 0.5 and not to 1.
  if (_shadow) _initAlphaShadow = shell::ShadowExtensions::GetAlpha(_shadow);
}

void SmoothText::SetText(std::string_view text) {
  _text = text;
  shell::SetLocalizedText(_label, _text);
  // Poses left by a finished Hide would keep the new text unseen. During a run they stay, since
  // the next Tick rebuilds them for the new length.
  if (IsCompleted()) _label->SetGlyphPoses({});
}

void SmoothText::Show(float time, Action onCompleted) {
  Start(SmoothShowState::Show, time, onCompleted);
  // Blanks the text at once; otherwise it would stand complete until the first Tick.
  Reveal(0, Length());
}

void SmoothText::Hide(float time, Action onCompleted) {
  // Starts from the whole text even when a Show is only half done.
  Start(SmoothShowState::Hide, time, onCompleted);
}

void SmoothText::Refresh() {
  _smoothShowState = SmoothShowState::None;
  _label->SetText("");
}

void SmoothText::Start(SmoothShowState state, float time, Action onCompleted) {
  if (_label->GetText().empty()) shell::SetLocalizedText(_label, _text);
  _smoothShowState = state;
  _needTime = time;
  _currentTime = 0;
  _onCompleted = onCompleted;
  _textColor = _label->GetColor();
}

void SmoothText::Tick() {
  if (IsCompleted()) return;
  _currentTime += Time::Delta() * _speed;
  const int length = Length();
  // With 0.05 s for each of 40 characters the run lasts 2 s, so after 0.5 s a quarter, 10
  // characters, is shown. An empty label or a time of 0 gives no duration and counts as finished.
  const float duration = _needTime * static_cast<float>(length);
  const float progress = duration > 0 ? Clamp01(_currentTime / duration) : 1;
  const float shown = _smoothShowState == SmoothShowState::Show ? progress : 1 - progress;

  Reveal(ToInt(shown * static_cast<float>(length)), length);
  if (_shadow) shell::ShadowExtensions::SetAlpha(_shadow, shown * _initAlphaShadow);
  if (progress < 1) return;
  // The callback may well start the next phrase.
  _smoothShowState = SmoothShowState::None;
  std::exchange(_onCompleted, {})();
}

int SmoothText::Length() const {
  return static_cast<int>(_label->GetLayout().Characters().size());
}

// Each character drawn as a colour tag of `_textColor` would draw it, whose alpha the label's own multiplies.
void SmoothText::Reveal(int count, int length) {
  if (count >= length) return _label->SetGlyphPoses({});
  // The tail grows out of nothing at the start.
  const int tail = _smoothlyAlpha ? std::min(_tailCount, count) : 0;
  std::vector<GlyphPose> poses(static_cast<size_t>(length));
  for (int index = 0; index < length; ++index) {
    const int i = index - count;
    // With a step of 0.08 the tail starts at 1, then 0.92, and its tenth character has 0.28; those
    // beyond the tail get 0.
    const float alpha = i < 0 ? 1 : i < tail ? Clamp01(1 - _alphaStep * static_cast<float>(i)) : 0;
    if (i >= 0 || !_removeHtmlTags) poses[static_cast<size_t>(index)].color = _textColor.WithAlpha(alpha);
  }
  _label->SetGlyphPoses(poses);
}

}  // namespace game::ui
