/*
 * Sorts the layers of a reward box around one order and runs its opening and closing animations.
 * Both sorting overrides first pass the value to the base icon, then to the canvases through one
 * shared visitor, and last to the two particle effects. Opening and closing fire an animator
 * trigger and start a timer of the clip's length, and that timer reports completion.
 */
#include "game/hud/rewards/box_item.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/shell/helpers/particle_system_extensions.h"

namespace game::hud::ChestReward {
namespace {

namespace Particles = shell::ParticleSystemExtensions;

constexpr int kBackOrder = -15;
constexpr int kEffectsOrder = -10;
constexpr int kFrontOrder = -5;
constexpr int kSecondCapOrder = 5;

}  // namespace

REGISTER_CLASS_AS(BoxItem, "ChestReward.BoxItem");

void BoxItem::Describe(Fields<BoxItem>& fields) {
  fields.Base<FlyingIcon>();
  fields.Required("_animator", &BoxItem::_animator);
  fields.Optional("_raysEffect", &BoxItem::_raysEffect);
  fields.Optional("_sparksEffect", &BoxItem::_sparksEffect);
  fields.Optional("_canvasBack", &BoxItem::_canvasBack);
  fields.Required("_canvasFront", &BoxItem::_canvasFront);
  fields.Required("_canvasCap", &BoxItem::_canvasCap);
  fields.Optional("_canvasCap2", &BoxItem::_canvasCap2);
}

// The one place that pairs a canvas with its distance, so layer and order changes cover the same
// parts. The back and the second cap are optional and are skipped when null; the front and the cap
// are dereferenced unchecked because Describe requires them.
void BoxItem::ForEachPart(FunctionView<void(Canvas&, int)> visit) const {
  if (_canvasBack) visit(*_canvasBack, kBackOrder);
  visit(*_canvasFront, kFrontOrder);
  visit(*_canvasCap, 0);
  if (_canvasCap2) visit(*_canvasCap2, kSecondCapOrder);
}

void BoxItem::SetSortingLayer(std::string_view layer) {
  FlyingIcon::SetSortingLayer(layer);
  ForEachPart([&](Canvas& part, int) { ui::MoveToLayer(part, layer); });
  Particles::SetSortingLayerAllParticleSystems(_raysEffect, layer);
  Particles::SetSortingLayerAllParticleSystems(_sparksEffect, layer);
}

void BoxItem::SetSortingOrder(int order) {
  FlyingIcon::SetSortingOrder(order);
  ForEachPart([&](Canvas& part, int distance) { part.SetOrder(order + distance); });
  // Effects fall between back and front. With an order of 50 the back gets 35, the effects 40, the
  // front 45, the cap 50 and the second cap 55.
  Particles::SetSortingOrderAllParticleSystems(_raysEffect, order + kEffectsOrder);
  Particles::SetSortingOrderAllParticleSystems(_sparksEffect, order + kEffectsOrder);
}

void BoxItem::OpenBox(Action onComplete) {
  Play("open", _animator->ClipLength("box_open"), std::move(onComplete));
}

void BoxItem::CloseBox(Action onComplete) {
  const float length = _animator->ClipLength("box_close");
  // The clip's length is read first because the effects are given the same time to stop as the lid
  // takes to close.
  Particles::StopAllParticleSystems(_raysEffect, length);
  Particles::StopAllParticleSystems(_sparksEffect, length);
  Play("close", length, std::move(onComplete));
}

void BoxItem::Play(const std::string& trigger, float length, Action onComplete) {
  _animator->SetTrigger(trigger);
  _ltd.Play("delay", Tween::DelayedCall(this, length, std::move(onComplete)));
}

}  // namespace game::hud::ChestReward
