#pragma once

#include "game/prelude.h"
#include "game/ui/effects/text_colors.h"

namespace game::ui {

// Blends one text, with its shadow and outline, between the colours it had when this was made and their grey.
class GrayScaleText {
 public:
  explicit GrayScaleText(Ref<engine::Text> text) : _initColors(text) {}

  Ref<engine::Text> Text() const { return _initColors.GetText(); }

  // 0 is full colour, 1 fully grey. Calls do not add up.
  void Decolorize(float effectAmount) const;
  void MakeColor() const { _initColors.Restore(); }

 private:
  TextColors _initColors;
};

}  // namespace game::ui
