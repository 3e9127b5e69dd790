#pragma once

#include "game/prelude.h"
#include "game/ui/items/flying_icon.h"

namespace game::store {

// The picture of an offer: a heap of crystals or a chest. After a purchase a copy of it flies into the reward dialog.
class OfferItem : public ui::FlyingIcon {
 public:
  static void Describe(Fields<OfferItem>& fields);

  float ScaleAfterBuy() const { return _scaleAfterBuy; }
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void SetOverrideSorting(bool value);
  void AddSortingOrderDelta(int delta) { SetSortingOrder(GetSortingOrder() + delta); }
  // Switches off the labels on the picture.
  void TryDisableCount();

  void PlayBlinkEffect(float delay, Action onComplete = {});
  void PlayLightEffect();
  // Starts at once, whatever the delay.
  void MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Ease easy);

 private:
  Ref<SceneObject> _dummyToEffects;
  float _scaleAfterBuy = 1;
  float _scaleLightEffectAfterBuy = 3;
  Ref<SceneObject> _lightEffect;
};

}  // namespace game::store
