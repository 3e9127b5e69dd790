#pragma once

#include "game/ui/items/flying_icon.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::hud::ChestReward {

// The box that rewards burst out of. Its back, front and lid are sorted apart, so that light can shine from inside.
class BoxItem : public ui::FlyingIcon {
 public:
  static void Describe(Fields<BoxItem>& fields);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

  void OpenBox(Action onComplete = {});
  void CloseBox(Action onComplete = {});

 private:
  // The parts that this box has, each with its distance from the box's own order.
  void ForEachPart(FunctionView<void(Canvas&, int)> visit) const;
  void Play(const std::string& trigger, float length, Action onComplete);

  Ref<Animator> _animator;
  Ref<ParticleSystem> _raysEffect;
  Ref<ParticleSystem> _sparksEffect;
  Ref<Canvas> _canvasBack;
  Ref<Canvas> _canvasFront;
  Ref<Canvas> _canvasCap;
  Ref<Canvas> _canvasCap2;
};

}  // namespace game::hud::ChestReward
