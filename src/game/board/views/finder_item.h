/*
 * Declares a spark for a single flight. Set its parent, position and sorting first, and then call
 * LocalMoveToTarget, which leads through the private Ring to the end of the object.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game::board {

// A spark that flies to where a searched item is, rings it, and then destroys itself.
class FinderItem : public Component {
 public:
  static constexpr std::string_view kTemplate = "Interface/FinderItem";

  static void Describe(Fields<FinderItem>& fields);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);
  void SetParent(NodeRef parent) { Node().SetParent(parent); }
  void SetPosition(Vec2 worldPosition);
  void SetLocalPosition(Vec2 position);
  void LocalMoveToTarget(Vec2 target, float time, float delay, Action onComplete, float angle, float curveLength,
                         Ease ease);

 private:
  void Ring(float fadeTime, Action onComplete);

  Ref<ParticleSystem> _trailParticle;
  Ref<ParticleSystem> _ringParticle;
  // Holds the flight alone. The delayed calls that Ring makes are not kept here, so cancelling
  // this tween does not stop them.
  Tween _moveLtd;
};

}  // namespace game::board
