/*
 * Builds tweens that fade or tint images, label shadows and canvas groups. Each starts from the
 * value the target has at the time of the call and writes through the target's own setter.
 */
#include "game/shell/helpers/graphic_extensions.h"

#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/helpers/color_extensions.h"

namespace game::shell {

Tween ImageExtensions::LeanAlpha(Ref<Graphic> image, float to, float time, Ease ease) {
  const Color from = image->GetColor();
  // The whole colour is written at each step, so a tint set during the fade is overwritten. A `to`
  // of 1.5 is taken as 1.
  return Tween::Value(image, from, from.WithAlpha(Clamp01(to)), time, {image.Get(), &Graphic::SetColor}).Ease(ease);
}

Tween ImageExtensions::LeanColor(Ref<Graphic> image, Color to, float time) {
  // The tween carries only a share from 0 to 1, and Lerp turns it into a colour: 0.5 between black
  // and white gives mid grey.
  const auto tint = [image, from = image->GetColor(), to](float share) { image->SetColor(Lerp(from, to, share)); };
  return Tween::Value(image, 0, 1, time, {image, tint});
}

Tween ImageExtensions::LeanColor(Ref<Graphic> image, std::string_view to, float time) {
  return LeanColor(image, ColorExtensions::ConvertHexToColor(to), time);
}

float ShadowExtensions::GetAlpha(Ref<Text> label) {
  return label->ShadowColor().a;
}

void ShadowExtensions::SetAlpha(Ref<Text> label, float alpha) {
  label->SetShadowColor(label->ShadowColor().WithAlpha(alpha));
}

Tween ShadowExtensions::LeanAlpha(Ref<Text> label, float to, float time) {
  const Color from = label->ShadowColor();
  // Unlike the image fade, `to` is passed on as given.
  return Tween::Value(label, from, from.WithAlpha(to), time, {label.Get(), &Text::SetShadowColor});
}

Tween CanvasGropExtensions::AlphaCanvas(Ref<CanvasGroup> group, float to, float time) {
  return Tween::Value(group, group->Alpha(), to, time, {group.Get(), &CanvasGroup::SetAlpha});
}

}  // namespace game::shell
