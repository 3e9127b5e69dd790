/*
 * Gives the picture of an offer its blink, its light and its curved flight, and keeps the light
 * sorted with the picture. The light exists only after `PlayLightEffect`, which therefore applies
 * the current layer and order again.
 */
#include "game/store/views/offer_item.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/shell/helpers/particle_system_extensions.h"

namespace game::store {
namespace {

constexpr float kBlinkScale = 1.1f;
constexpr float kBlinkTime = 0.1f;
constexpr int kLightOrder = -5;
constexpr float kCurveAngle = -90;
constexpr float kCurveLength = 0.2f;

}  // namespace

REGISTER_CLASS(OfferItem);

void OfferItem::Describe(Fields<OfferItem>& fields) {
  fields.Base<FlyingIcon>();
  fields.Required("_dummyToEffects", &OfferItem::_dummyToEffects);
  fields.Optional("_scaleAfterBuy", &OfferItem::_scaleAfterBuy);
  fields.Optional("_scaleLightEffectAfterBuy", &OfferItem::_scaleLightEffectAfterBuy);
}

void OfferItem::SetSortingLayer(std::string_view layer) {
  FlyingIcon::SetSortingLayer(layer);
  shell::ParticleSystemExtensions::SetSortingLayerAllParticleSystems(_lightEffect, layer);
}

void OfferItem::SetSortingOrder(int order) {
  FlyingIcon::SetSortingOrder(order);
  // The light stays five below the picture: at order 100 it is drawn at 95, behind it.
  shell::ParticleSystemExtensions::SetSortingOrderAllParticleSystems(_lightEffect, order + kLightOrder);
}

void OfferItem::SetOverrideSorting(bool value) {
  _canvas->SetOverrideSorting(value);
}

void OfferItem::TryDisableCount() {
  // Switches off all text found in the children, whatever it shows.
  for (const Ref<Text>& label : Node().GetAllInChildren<Text>()) label->Node().SetActive(false);
}

void OfferItem::PlayBlinkEffect(float delay, Action onComplete) {
  const auto settle = [this, onComplete] { SetScale(kOne * _scaleAfterBuy, kBlinkTime, 0, onComplete); };
  // Overshoots and then settles: with a scale of 1.5 it grows to 1.65 and returns to 1.5, in 0.1 s
  // each. `onComplete` runs after the return.
  SetScale(kOne * _scaleAfterBuy * kBlinkScale, kBlinkTime, delay, {this, settle});
}

void OfferItem::PlayLightEffect() {
  _lightEffect = Assets::Instantiate("Particles/rewards_light_eff_pt", _dummyToEffects);
  _lightEffect->SetLocalScale(_scaleLightEffectAfterBuy);
  SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder());
}

void OfferItem::MoveCurveToLocalPosition(Vec2 position, float time, float /*delay*/, Action onComplete, Ease easy) {
  // The delay is not used and 0 is passed on, so the flight starts at once, always with the same
  // curve.
  FlyingIcon::MoveCurveToLocalPosition(position, time, 0, std::move(onComplete), kCurveAngle, kCurveLength, easy);
}

}  // namespace game::store
