/*
 * Gives each laid-out character a record of height, alpha and scale, and lets tweens change those
 * records. A tween only marks the poses as stale; LateTick then hands them to the label once a
 * frame, however many tweens have run. Every play builds new records first, so the text must be
 * set before it.
 */
#include "game/ui/widgets/text_animated.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"

namespace game::ui {
namespace {

constexpr float kPopInterval = 0.05f;
constexpr float kWaveInterval = 0.1f;
constexpr float kWaveHeight = 100;
constexpr float kWaveFallTime = 0.3f;

}  // namespace

REGISTER_CLASS(TextAnimated);

void TextAnimated::Describe(Fields<TextAnimated>& fields) {
  fields.Base<SortedView>();
  fields.Required("_text", &TextAnimated::_text);
}

void TextAnimated::SetText(std::string_view value) {
  shell::SetLocalizedText(_text, value);
}

void TextAnimated::Hide() {
  // New records have alpha and scale 0, so building them is what hides the text.
  ParseAnimationData();
}

void TextAnimated::PlayScaleOneAfterAnotherAnimation(float time, float delay, Action onComplete) {
  ParseAnimationData();
  // Without characters there is no last record to carry the callback.
  if (_animationData.empty()) return onComplete();
  for (const auto& record : _animationData) {
    record->Alpha = 1;
    const Tween grow = Animate(record, &AnimationData::Scale, 0, 1, time).Delay(delay).Ease(Ease::OutBack);
    // All tweens take equally long and the last starts latest, so its end is the end of the play.
    // Five characters at 0.3 s each: the last starts at 0.2 s and ends at 0.5 s.
    if (record == _animationData.back()) grow.OnComplete(onComplete);
    delay += kPopInterval;
  }
}

void TextAnimated::PlayWaveAnimation(float time, float delay, Action onComplete) {
  ParseAnimationData();
  if (_animationData.empty()) return onComplete();
  for (const auto& record : _animationData) {
    const Action onLanded = record == _animationData.back() ? onComplete : nullptr;
    // The fall starts only when the rise has ended. With three characters and a time of 0.2 s, the
    // last one sets off at 0.2 s, is at the top at 0.4 s and lands at 0.7 s.
    const auto fall = [this, record, onLanded] {
      Animate(record, &AnimationData::ShiftYPosition, kWaveHeight, 0, kWaveFallTime)
          .Ease(Ease::InOutSine)
          .OnComplete(onLanded);
    };
    Animate(record, &AnimationData::ShiftYPosition, 0, kWaveHeight, time)
        .Delay(delay)
        .Ease(Ease::InOutSine)
        .OnComplete({this, fall});
    Animate(record, &AnimationData::Alpha, 0, 1, time).Delay(delay).Ease(Ease::InOutSine);
    Animate(record, &AnimationData::Scale, 0, 1, time).Delay(delay).Ease(Ease::OutBack);
    delay += kWaveInterval;
  }
}

void TextAnimated::LateTick() {
  if (_arePosesStale) ShowPoses();
}

void TextAnimated::ParseAnimationData() {
  _animationData.resize(_text->GetLayout().Characters().size());
  // Resizing keeps the old pointers, so each is replaced; resetting the records in place would
  // leave earlier tweens writing to characters on show.
  for (auto& record : _animationData) record = std::make_shared<AnimationData>();
  ShowPoses();
}

Tween TextAnimated::Animate(const std::shared_ptr<AnimationData>& record, float AnimationData::*value, float from,
                            float to, float time) {
  const auto apply = [=, this](float step) {
    (*record).*value = step;
    _arePosesStale = true;
  };
  return Tween::Value(this, from, to, time, {this, apply});
}

void TextAnimated::ShowPoses() {
  std::vector<GlyphPose> poses;
  for (const auto& record : _animationData)
    poses.push_back({{0, record->ShiftYPosition}, record->Scale, record->Alpha});
  _text->SetGlyphPoses(poses);
  _arePosesStale = false;
}

}  // namespace game::ui
