/*
 * Applies one particle operation to a whole subtree. EffectsOf gathers the emitters and the stop,
 * play and layer functions loop over its result. The order function walks the tree itself, because
 * the value it hands down depends on each child's index.
 */
#include "game/shell/helpers/particle_system_extensions.h"

#include <limits>

namespace game::shell {
namespace {

std::vector<Ref<ParticleSystem>> EffectsOf(NodeRef root) {
  if (!root) return {};
  return root->GetAllInChildren<ParticleSystem>(true);
}

}  // namespace

void ParticleSystemExtensions::StopParticleSystems(Ref<ParticleSystem> effect, float setLifeTime,
                                                   bool simulateOnLifeTime) {
  effect->Stop();
  if (setLifeTime > 0) effect->CapRemainingLife(setLifeTime);
  // With 0.5 the particles have at most 0.5 left to live and 1 passes, so the simulated time
  // outlasts them.
  if (simulateOnLifeTime) effect->FastForward(2 * setLifeTime);
}

void ParticleSystemExtensions::StopAllParticleSystems(NodeRef root, float setLifeTime, bool simulateOnLifeTime) {
  for (const auto& effect : EffectsOf(root)) StopParticleSystems(effect, setLifeTime, simulateOnLifeTime);
}

void ParticleSystemExtensions::PlayAllParticleSystems(NodeRef root) {
  const auto effects = EffectsOf(root);
  // Every emitter is cleared before the first one plays, so no clearing comes after a start.
  for (const auto& effect : effects) effect->StopAndClear();
  for (const auto& effect : effects) effect->Play();
}

float ParticleSystemExtensions::GetRemainingLifetime(Ref<ParticleSystem> effect) {
  // An effect without particles thus compares below one that still has some.
  return effect->RemainingLife().value_or(std::numeric_limits<float>::lowest());
}

void ParticleSystemExtensions::SetSortingLayerAllParticleSystems(NodeRef root, std::string_view layer) {
  for (const auto& effect : EffectsOf(root)) effect->SetLayer(layer);
}

void ParticleSystemExtensions::SetSortingOrderAllParticleSystems(NodeRef root, int order) {
  if (!root) return;
  if (const auto effect = root->Get<ParticleSystem>()) effect->SetOrder(order);
  // With order 10 the children get 10, 11 and 12, and the children of the second get 11 and 12, so
  // branches can share orders. A child without an emitter still uses up an index.
  for (int i = 0; i < root->ChildCount(); ++i) SetSortingOrderAllParticleSystems(root->Child(i), order + i);
}

void ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(NodeRef root, std::string_view layer,
                                                                         int order) {
  SetSortingLayerAllParticleSystems(root, layer);
  SetSortingOrderAllParticleSystems(root, order);
}

}  // namespace game::shell
