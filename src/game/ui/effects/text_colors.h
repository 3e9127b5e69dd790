#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game::ui {

// The colours of a text and of its shadow and outline, as they were at one moment.
class TextColors {
 public:
  using Change = FunctionView<Color(Color recorded, Color current)>;

  explicit TextColors(Ref<Text> text);

  Ref<Text> GetText() const { return _text; }

  // Gives each colour what `change` makes of it. Nothing happens once the text is gone.
  void Recolor(Change change) const;
  void RecolorGradient(Change change) const;
  void Restore() const;

 private:
  Ref<Text> _text;
  Color _color;
  Color _shadow;
  Color _outline;
  Color _gradientTop;
  Color _gradientBottom;
};

}  // namespace game::ui
