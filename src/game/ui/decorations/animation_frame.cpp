/*
 * Steps an image through a list of sprites and starts over at the end. `WhenCreated` picks the
 * first frame and `Tick` moves on when the delay runs out. Both go through `ShowFrame`, which also
 * restarts the delay.
 */
#include "game/ui/decorations/animation_frame.h"

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game::ui {

REGISTER_CLASS(AnimationFrame);

void AnimationFrame::Describe(Fields<AnimationFrame>& fields) {
  fields.Required("_image", &AnimationFrame::_image);
  fields.Required("_sprites", &AnimationFrame::_sprites);
  fields.Required("_delay", &AnimationFrame::_delay);
  fields.Optional("_needRandomFirsFrame", &AnimationFrame::_needRandomFirsFrame);
}

void AnimationFrame::WhenCreated() {
  ShowFrame(_needRandomFirsFrame ? Random::Cosmetic().Range(0, FrameCount()) : 0);
}

void AnimationFrame::Tick() {
  _remainingDelay -= Time::Delta();
  // One frame at most per tick, however long the tick was; three sprites run 0, 1, 2, 0.
  if (_remainingDelay <= 0) ShowFrame(_currentFrame + 1 < FrameCount() ? _currentFrame + 1 : 0);
}

void AnimationFrame::ShowFrame(int frame) {
  _currentFrame = frame;
  _remainingDelay = _delay;
  // `at` throws on an empty list, already at creation.
  _image->SetSprite(_sprites.at(static_cast<size_t>(frame)));
}

}  // namespace game::ui
