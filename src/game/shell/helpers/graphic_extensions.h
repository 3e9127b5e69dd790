#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game::shell {

// Fading and tinting of a graphic. The tweens read the colour when they are called, not when a delay ends.
namespace ImageExtensions {

inline void SetAlpha(Ref<Graphic> image, float alpha) {
  image->SetAlpha(Clamp01(alpha));
}
Tween LeanAlpha(Ref<Graphic> image, float to, float time, Ease ease = Ease::Linear);
// Never goes past either colour, whatever the ease.
Tween LeanColor(Ref<Graphic> image, Color to, float time);
Tween LeanColor(Ref<Graphic> image, std::string_view to, float time);

}  // namespace ImageExtensions

// The same for a raw image, whose alpha is set without clamping.
namespace RawImageExtensions {

inline void SetAlpha(Ref<Graphic> image, float alpha) {
  image->SetAlpha(alpha);
}
using ImageExtensions::LeanAlpha;

}  // namespace RawImageExtensions

// The alpha of a label's drop shadow, which is not clamped.
namespace ShadowExtensions {

float GetAlpha(Ref<Text> label);
void SetAlpha(Ref<Text> label, float alpha);
Tween LeanAlpha(Ref<Text> label, float to, float time);

}  // namespace ShadowExtensions

// Fading of a whole group.
namespace CanvasGropExtensions {

Tween AlphaCanvas(Ref<CanvasGroup> group, float to, float time);

}  // namespace CanvasGropExtensions

}  // namespace game::shell
