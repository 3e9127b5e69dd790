/*
 * Writes a line of text out letter by letter over time. Play fits and measures the whole line,
 * resets sparkles and ribbon to the start, and schedules a start and a finish. Between them Tick
 * advances the clock, and WriteOut turns it into a share from 0 to 1 that places letters, sparkles
 * and ribbon alike. The measured width is shared by the placing methods, so FitText must run
 * before them.
 */
#include "game/castle/story/effect_text.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/helpers/transform_extensions.h"
#include "game/shell/log.h"

namespace game::castle {
namespace {

using namespace shell::ParticleSystemExtensions;
using shell::RectTransformExtensions::SetSizeX;

constexpr float kLettersPerSecond = 5;
constexpr int kWidthMargin = 50;
constexpr int kMaxShrinkSteps = 150;
constexpr float kOldSparklesLife = 0.1f;

}  // namespace

REGISTER_CLASS(EffectText);

void EffectText::Describe(Fields<EffectText>& fields) {
  fields.Required("_effectCanvasGroup", &EffectText::_effectCanvasGroup);
  fields.Required("_text", &EffectText::_text);
  fields.Required("_titleLeftBack", &EffectText::_titleLeftBack);
  fields.Required("_titleRightBack", &EffectText::_titleRightBack);
  fields.Required("_titleCenterBack", &EffectText::_titleCenterBack);
  fields.Required("_particleRoot", &EffectText::_particleRoot);
  fields.Optional("_textShowTimeDelay", &EffectText::_textShowTimeDelay);
  fields.Optional("_particleMovePadding", &EffectText::_particleMovePadding);
}

void EffectText::WhenCreated() {
  _text->SetText("");
}

float EffectText::Play(std::string value, int maxWidth, float delay, Action onComplete) {
  // Stops a line still being written from advancing while the new one waits out its delay.
  _isPlaying = false;
  _time = 0;
  _value = std::move(value);
  // Counted in characters and not bytes, so Cyrillic text takes no longer than Latin text of the
  // same length.
  _textShowTime = static_cast<float>(CountCharacters(_value)) / kLettersPerSecond;
  FitText(maxWidth);
  StopAllParticleSystems(_particleRoot, kOldSparklesLife, true);
  PlaceSparkles(0);
  PlaceRibbon(0);

  const auto start = [this] {
    _isPlaying = true;
    PlayAllParticleSystems(_particleRoot);
    Tween::Alpha(_effectCanvasGroup, 1, _textShowTimeDelay);
  };
  const auto finish = [this, onComplete] {
    StopAllParticleSystems(_particleRoot, 0);
    onComplete();
  };
  // With a delay of 1, the default 0.45 before the letters and ten characters at five a second,
  // this comes to 3.45 seconds.
  const float duration = delay + _textShowTimeDelay + _textShowTime;
  Tween::DelayedCall(this, delay, {this, start});
  Tween::DelayedCall(this, duration, {this, finish});
  return duration;
}

void EffectText::FitText(int maxWidth) {
  _text->SetText(_value);
  // The whole line has to be in the label to be measured. A maxWidth of 1000 leaves room for 950,
  // and the font loses one unit per step until the line fits, the size reaches 1 or the steps run
  // out.
  const auto room = static_cast<float>(maxWidth - kWidthMargin);
  for (int step = 0; step < kMaxShrinkSteps && _text->FontSize() > 1 && _text->PreferredWidth() > room; ++step) {
    _text->SetFontSize(_text->FontSize() - 1);
  }
  _prefferedWidth = _text->PreferredWidth();
  // Emptied again once measured, so the full line does not show before its letters are written.
  _text->SetText("");
  SetSizeX(_text, _prefferedWidth);
  SetSizeX(this, _prefferedWidth);
  shell::TransformExtensions::SetLocalPositionX(this, 0);
}

void EffectText::Hide(float time, float delay, Action onComplete) {
  Tween::Alpha(_effectCanvasGroup, 0, time).Delay(delay).OnComplete(onComplete);
}

void EffectText::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayerAndOrderAllParticleSystems(_particleRoot, layer, order);
}

void EffectText::Tick() {
  if (!_isPlaying) return;
  _time += Time::Delta();
  WriteOut();
}

void EffectText::WriteOut() {
  // An empty value has no time to spread its letters over, and the share below would divide by
  // zero. Writing stops here, but the finish scheduled by Play still arrives.
  if (_textShowTime <= 0) {
    _isPlaying = false;
    return shell::Log::Assert("Assert!");
  }
  // Nothing is written while the group is still fading in.
  if (_time < _textShowTimeDelay) return;
  const float share = std::min((_time - _textShowTimeDelay) / _textShowTime, 1.f);
  PlaceLetters(share);
  PlaceSparkles(share);
  PlaceRibbon(share);
  // Checked after placing, so the final pass at a share of exactly 1 still puts everything in its
  // end position.
  _isPlaying = share < 1;
}

void EffectText::PlaceLetters(float share) {
  // Ten characters at a share of 0.25 make 2.5 letters: two are written in full and the third at
  // about half opacity, through the alpha in its colour tag. At a share of 1 no fraction is left
  // and the text carries no tag.
  const float letters = share * static_cast<float>(CountCharacters(_value));
  const auto whole = static_cast<size_t>(ToInt(letters));
  const float fraction = letters - static_cast<float>(whole);
  std::string shown(SliceCharacters(_value, 0, whole));
  if (fraction > 0) {
    shown += fmt::format("<color=#ffffff{:02X}>{}</color>", ToInt(fraction * 255), SliceCharacters(_value, whole, 1));
  }
  _text->SetText(shown);
}

void EffectText::PlaceSparkles(float share) {
  // For a width of 400 and a padding of 0.1 the root travels from -240 to 240, which is 40 beyond
  // the text on either side.
  _particleRoot->SetLocalPosition({(share - 0.5f) * _prefferedWidth * (1 + 2 * _particleMovePadding), 0});
}

// The left cap stays at the start of the line, and the right one is centred on the last letter written.
void EffectText::PlaceRibbon(float share) {
  const float left = _titleLeftBack->Size().x / 2;
  const float right = _titleRightBack->Size().x / 2;
  // With caps 60 wide and 200 of the text written, the centre is 140 wide and the right cap sits
  // at 200. Until the text outgrows the two half caps, the centre stays at zero and the right cap
  // waits beside the left one.
  const float center = std::max(share * _prefferedWidth - left - right, 0.f);
  SetSizeX(_titleCenterBack, center);
  _titleCenterBack->SetLocalPosition({center / 2 + left, 0});
  _titleRightBack->SetLocalPosition({center + left + right, 0});
}

}  // namespace game::castle
