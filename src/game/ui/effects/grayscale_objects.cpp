/*
 * Keeps two lists, images with their grey amount and texts with their colours, and switches both
 * between grey and colour. RecordNewElements fills the lists, the Make methods apply a state to
 * them, and UpdateComponent does both for objects that have gained children. The present state and
 * its intensity are kept, so that later additions can be given the same look.
 */
#include "game/ui/effects/grayscale_objects.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/shell/helpers/color_extensions.h"

namespace game::ui {

REGISTER_CLASS(GrayscaleObjects);

void GrayscaleObjects::InitComponents() {
  _initImageMaterials.clear();
  _initTextColors.clear();
  RecordNewElements();
  _wasInitialized = true;
}

void GrayscaleObjects::UpdateComponent() {
  RecordNewElements();
  if (_isColor) {
    MakeColor(true);
  } else {
    MakeGray(true, _intensityGray);
  }
}

void GrayscaleObjects::MakeGray(bool force, float intensity) {
  // Without force a second greying is dropped, even at another intensity, so texts are not
  // darkened twice.
  if (!_wasInitialized || (!_isColor && !force)) return;
  _isColor = false;
  _intensityGray = intensity;
  for (const ImageLook& look : _initImageMaterials) {
    if (look.image) look.image->SetGrayscale(intensity);
  }
  for (const TextColors& text : _initTextColors) {
    text.Recolor([intensity](Color, Color current) {
      // White at intensity 0.5 becomes 0.5 grey; the factor of 1 keeps the alpha.
      return shell::ColorExtensions::GrayScaleColor(current) * Color{intensity, intensity, intensity, 1};
    });
  }
}

void GrayscaleObjects::MakeColor(bool force) {
  if (!_wasInitialized || (_isColor && !force)) return;
  _isColor = true;
  for (const ImageLook& look : _initImageMaterials) {
    if (look.image) look.image->SetGrayscale(look.grayscale);
  }
  for (const TextColors& text : _initTextColors) text.Restore();
}

void GrayscaleObjects::RecordNewElements() {
  for (const Ref<Image>& image : Node().GetAllInChildren<Image>()) {
    // A known image keeps its first recording, so a refresh while grey does not take the grey look
    // for the original.
    if (std::ranges::none_of(_initImageMaterials, [image](const ImageLook& look) { return look.image == image; })) {
      _initImageMaterials.push_back({image, image->Grayscale()});
    }
  }
  for (const Ref<Text>& text : Node().GetAllInChildren<Text>()) {
    if (std::ranges::none_of(_initTextColors, [text](const TextColors& colors) { return colors.GetText() == text; })) {
      _initTextColors.emplace_back(text);
    }
  }
}

}  // namespace game::ui
