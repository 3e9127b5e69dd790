#pragma once

#include "game/prelude.h"
#include "game/ui/effects/text_colors.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::ui {

// Greys the images and texts at and below its object to mark them as unavailable, and brings their colours back.
class GrayscaleObjects : public Component {
 public:
  // Records how everything active looks now. Nothing is greyed or restored before the first recording.
  void InitComponents();
  // Records what has been added since, and brings it into the present state.
  void UpdateComponent();

  // Images blend towards grey by `intensity`; texts turn fully grey and darken by it, from their present colour.
  void MakeGray(bool force, float intensity);
  void MakeColor(bool force);
  bool IsColor() const { return _isColor; }

 private:
  struct ImageLook {
    Ref<Image> image;
    float grayscale = 0;
  };

  void RecordNewElements();

  std::vector<ImageLook> _initImageMaterials;
  std::vector<TextColors> _initTextColors;
  bool _wasInitialized = false;
  bool _isColor = true;
  float _intensityGray = 0;
};

}  // namespace game::ui
