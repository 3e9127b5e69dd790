/*
 * Keeps images, texts and icons in step with whether a rewarded advertisement is ready. `Tick`
 * polls through `UpdateState`, which stops early when the answer equals `_state`. Otherwise
 * `SetStatus` stores the answer and recolours, and only then can `TryUpdateIcons` scale the icons,
 * since it reads `_state`.
 */
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/shell/main_controller.h"
#include "game/ui/animation/transition.h"

namespace game::ui {
namespace {

// Counted in ticks, not seconds: about 0.8 seconds at 60 frames a second.
constexpr int kFramesBetweenPolls = 50;
constexpr float kIconTime = 0.4f;

void ShowIcon(Ref<SceneObject> icon, bool isShown, bool smoothly) {
  // An earlier pop may still be running and would fight the new one over the scale. Its handle was
  // a local, so it is cancelled by icon.
  Tween::CancelAll(icon);
  Tween ltd;
  Pop(isShown, smoothly, kIconTime).Scale(ltd, icon, isShown ? kOne : kZero);
}

}  // namespace

REGISTER_CLASS(AdvertisingStateVisualizer);

void AdvertisingStateVisualizer::Describe(Fields<AdvertisingStateVisualizer>& fields) {
  fields.Optional("_effectAmount", &AdvertisingStateVisualizer::_effectAmount);
  fields.Optional("_images", &AdvertisingStateVisualizer::_images);
  fields.Optional("_texts", &AdvertisingStateVisualizer::_texts);
  fields.Optional("_readyIcon", &AdvertisingStateVisualizer::_readyIcon);
  fields.Optional("_notReadyIcon", &AdvertisingStateVisualizer::_notReadyIcon);
}

void AdvertisingStateVisualizer::WhenCreated() {
  for (const Ref<Text>& text : _texts) {
    // Only texts active at this moment are recoloured later on.
    if (text && text->Node().IsActive()) _grayScaleTexts.emplace_back(text);
  }
  UpdateState(false);
  // `_state` starts as true, so `UpdateState` returns early when an advertisement is ready, and
  // the icons would keep their scale without this call.
  TryUpdateIcons(false);
}

void AdvertisingStateVisualizer::Tick() {
  // While locked, the count stands still and later goes on from where it stopped.
  if (_lockUpdateState || ++_updateCount < kFramesBetweenPolls) return;
  _updateCount = 0;
  UpdateState(true);
}

void AdvertisingStateVisualizer::UpdateState(bool smoothly) {
  const bool isReady = App().AdvertisingManager().IsRewardedAdReady();
  if (isReady == _state) return;
  SetStatus(isReady);
  TryUpdateIcons(smoothly);
}

void AdvertisingStateVisualizer::SetStatus(bool value) {
  _state = value;
  for (const Ref<Image>& image : _images) {
    if (image) image->SetGrayscale(value ? 0 : _effectAmount);
  }
  for (const GrayScaleText& text : _grayScaleTexts) {
    if (value) {
      text.MakeColor();
    } else {
      text.Decolorize(_effectAmount);
    }
  }
}

void AdvertisingStateVisualizer::TryUpdateIcons(bool smoothly) {
  if (!_readyIcon || !_notReadyIcon) return;
  ShowIcon(_readyIcon, _state, smoothly);
  ShowIcon(_notReadyIcon, !_state, smoothly);
}

}  // namespace game::ui
