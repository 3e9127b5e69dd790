#pragma once

#include "engine/animation/particle_system.h"
#include "engine/scene/node_ref.h"
#include "game/prelude.h"

namespace game::shell {

// Stopping, restarting and sorting of particle effects. The "All" forms take in every emitter on and below an object,
// and do nothing when it is absent.
namespace ParticleSystemExtensions {

// Stops emitting and, for a positive `setLifeTime`, leaves this emitter's particles at most that long to live. With
// `simulateOnLifeTime` twice that time passes at once.
void StopParticleSystems(Ref<ParticleSystem> effect, float setLifeTime, bool simulateOnLifeTime = false);
void StopAllParticleSystems(NodeRef root, float setLifeTime, bool simulateOnLifeTime = false);
// From the start, without the particles that were out.
void PlayAllParticleSystems(NodeRef root);
// The lowest float when there are no particles.
float GetRemainingLifetime(Ref<ParticleSystem> effect);

inline void SetSortingLayer(Ref<ParticleSystem> effect, std::string_view layer) {
  effect->SetLayer(layer);
}
inline void SetSortingOrder(Ref<ParticleSystem> effect, int order) {
  effect->SetOrder(order);
}
inline void SetSortingLayerAndOrder(Ref<ParticleSystem> effect, std::string_view layer, int order) {
  effect->SetLayerAndOrder(layer, order);
}
inline int GetSortingOrder(Ref<ParticleSystem> effect) {
  return effect->Order();
}
inline void AddDeltaSortingOrder(Ref<ParticleSystem> effect, int delta) {
  effect->SetOrder(effect->Order() + delta);
}

void SetSortingLayerAllParticleSystems(NodeRef root, std::string_view layer);
// Each child gets its parent's order plus its own index, so the first shares its parent's.
void SetSortingOrderAllParticleSystems(NodeRef root, int order);
void SetSortingLayerAndOrderAllParticleSystems(NodeRef root, std::string_view layer, int order);

}  // namespace ParticleSystemExtensions

}  // namespace game::shell
