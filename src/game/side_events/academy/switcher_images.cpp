/*
 * Swaps sprites by turns between two stacked images, so that the old one stays visible below while
 * the new one fades in.
 */
#include "game/side_events/academy/switcher_images.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

namespace game::side_events {

REGISTER_CLASS(SwitcherImages);

void SwitcherImages::Describe(Fields<SwitcherImages>& fields) {
  fields.Required("_imageA", &SwitcherImages::_imageA);
  fields.Required("_imageB", &SwitcherImages::_imageB);
}

void SwitcherImages::Init() {
  _imageA->SetAlpha(0);
  _imageB->SetAlpha(0);
}

void SwitcherImages::SwitchImage(Ref<Sprite> sprite, bool smoothly, float time, float delay, Action onComplete) {
  // Before the first switch _currentImage is null, so that switch goes to _imageA.
  const bool isFromA = _currentImage == _imageA;
  const Ref<Image> previous = isFromA ? _imageA : _imageB;
  _currentImage = isFromA ? _imageB : _imageA;
  _currentImage->Node().SetAsLastSibling();
  _currentImage->SetSprite(sprite);

  // Both paths end here; an immediate switch ignores time and delay.
  const auto finish = [this, previous, onComplete] {
    previous->SetAlpha(0);
    _currentImage->SetAlpha(1);
    onComplete();
  };
  _alphaLtd.Cancel();
  if (!smoothly) return finish();
  _alphaLtd = Tween::Alpha(_currentImage, 1, time).Delay(delay).OnComplete({this, finish});
}

}  // namespace game::side_events
