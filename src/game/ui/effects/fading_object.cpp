/*
 * Darkens the images and texts under an object by scaling their recorded colours, from level 0,
 * unchanged, to 1, black. Each level is computed from the recorded colours, so repeated fades do
 * not add up.
 */
#include "game/ui/effects/fading_object.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace game::ui {

FadingObject::FadingObject(Ref<SceneObject> gameObject) : _gameObject(gameObject) {
  UpdateComponents();
}

void FadingObject::UpdateComponents() {
  // `Fade(0)` overwrites `_currentFade`, so the level is saved first. Colours must be recorded
  // undarkened: at level 0.5, a recorded 1 shows as 0.5, and recording that would give 0.25 next
  // time.
  const float level = _currentFade;
  Fade(0);
  _initImageColors.clear();
  _initTextColors.clear();
  for (const Ref<Image>& image : _gameObject->GetAllInChildren<Image>()) {
    _initImageColors.push_back({image, image->GetColor()});
  }
  for (const Ref<Text>& text : _gameObject->GetAllInChildren<Text>()) _initTextColors.emplace_back(text);
  Fade(level);
}

void FadingObject::Fade(float value, bool smoothly, float time, float delay) {
  _fadeLtd.Cancel();
  if (smoothly) {
    _fadeLtd = Tween::Value(_gameObject, _currentFade, value, time, {this, &FadingObject::Apply}).Delay(delay);
  } else {
    Apply(value);
  }
  _currentFade = value;
}

void FadingObject::Apply(float level) {
  const auto darken = [brightness = Clamp01(1 - level)](Color recorded, Color current) {
    // Alpha comes from the current colour, so changes made to it elsewhere survive. A red of 0.8
    // at level 0.25 becomes 0.6.
    return Color{recorded.r * brightness, recorded.g * brightness, recorded.b * brightness, current.a};
  };
  for (const auto& [image, color] : _initImageColors) {
    if (image) image->SetColor(darken(color, image->GetColor()));
  }
  for (const TextColors& text : _initTextColors) {
    text.Recolor(darken);
    text.RecolorGradient(darken);
  }
}

}  // namespace game::ui
