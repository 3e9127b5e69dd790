/*
 * Flies a spark along a curve, plays a ring at the end, fades the particles and then destroys the
 * node. LocalMoveToTarget starts the chain and Ring finishes it with two delayed calls. Placing
 * the spark by hand cancels a flight.
 */
#include "game/board/views/finder_item.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/particle_system_extensions.h"

namespace game::board {

namespace Particles = shell::ParticleSystemExtensions;

namespace {
constexpr float kRingTime = 1;
}

REGISTER_CLASS(FinderItem);

void FinderItem::Describe(Fields<FinderItem>& fields) {
  fields.Required("_trailParticle", &FinderItem::_trailParticle);
  fields.Required("_ringParticle", &FinderItem::_ringParticle);
}

void FinderItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void FinderItem::SetSortingLayer(std::string_view layer) {
  Particles::SetSortingLayerAllParticleSystems(this, layer);
}

void FinderItem::SetSortingOrder(int order) {
  Particles::SetSortingOrderAllParticleSystems(_trailParticle, order);
  Particles::SetSortingOrderAllParticleSystems(_ringParticle, order);
}

void FinderItem::SetPosition(Vec2 worldPosition) {
  // A flight that is still running would overwrite the position that is set here.
  _moveLtd.Cancel();
  Node().SetWorldPosition(worldPosition);
}

void FinderItem::SetLocalPosition(Vec2 position) {
  _moveLtd.Cancel();
  Node().SetLocalPosition(position);
}

void FinderItem::LocalMoveToTarget(Vec2 target, float time, float delay, Action onComplete, float angle,
                                   float curveLength, Ease ease) {
  _moveLtd.Cancel();
  Particles::PlayAllParticleSystems(_trailParticle);
  // The curve starts from where the spark is at this call, not after the delay, so it has to be
  // placed first.
  const std::vector<Vec2> path =
      shell::CommonFunctions::BuildFlyCurve(Node().LocalPosition(), target, angle, curveLength);
  _moveLtd = Tween::MoveLocalAlong(this, path, time).Delay(delay).Ease(ease);
  // `time` serves twice, for the flight and for the fade. With a time of 0.5 and a delay of 0.2
  // the ring starts at 0.7, the fade at 1.7, and the end comes at 2.2.
  _moveLtd.OnComplete({this, [this, time, onComplete] { Ring(time, onComplete); }});
}

void FinderItem::Ring(float fadeTime, Action onComplete) {
  Particles::PlayAllParticleSystems(_ringParticle);
  Tween::DelayedCall(this, kRingTime, {this, [this, fadeTime] { Particles::StopAllParticleSystems(this, fadeTime); }});
  const auto finish = [this, onComplete] {
    // Runs ahead of the destruction, so the callback can still reach the spark.
    onComplete();
    Destroy(Node());
  };
  Tween::DelayedCall(this, kRingTime + fadeTime, {this, finish});
}

}  // namespace game::board
