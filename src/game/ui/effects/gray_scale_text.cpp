/*
 * Moves a text's recorded colours towards their grey: at 0.25 each lies a quarter of the way
 * there.
 */
#include "game/ui/effects/gray_scale_text.h"

#include "game/shell/helpers/color_extensions.h"

namespace game::ui {

void GrayScaleText::Decolorize(float effectAmount) const {
  _initColors.Recolor([effectAmount](Color recorded, Color) {
    return Lerp(recorded, shell::ColorExtensions::GrayScaleColor(recorded), effectAmount);
  });
}

}  // namespace game::ui
