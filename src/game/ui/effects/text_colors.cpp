/*
 * Records a text's colours on construction, which needs a living text, and later passes each one
 * with the present colour to a function that returns the new one. Recolor covers text, shadow and
 * outline; RecolorGradient covers the gradient.
 */
#include "game/ui/effects/text_colors.h"

#include "engine/text/text.h"

namespace game::ui {

TextColors::TextColors(Ref<Text> text)
    : _text(text),
      _color(text->GetColor()),
      _shadow(text->ShadowColor()),
      _outline(text->OutlineColor()),
      _gradientTop(text->GradientTop()),
      _gradientBottom(text->GradientBottom()) {}

void TextColors::Recolor(Change change) const {
  if (!_text) return;
  _text->SetColor(change(_color, _text->GetColor()));
  _text->SetShadowColor(change(_shadow, _text->ShadowColor()));
  _text->SetOutlineColor(change(_outline, _text->OutlineColor()));
}

void TextColors::RecolorGradient(Change change) const {
  if (!_text) return;
  _text->SetGradientColors(change(_gradientTop, _text->GradientTop()),
                           change(_gradientBottom, _text->GradientBottom()));
}

void TextColors::Restore() const {
  // The gradient is not put back here, as Recolor leaves it alone.
  Recolor([](Color recorded, Color) { return recorded; });
}

}  // namespace game::ui
