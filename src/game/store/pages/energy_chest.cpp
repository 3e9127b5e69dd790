/*
 * Drives a chest's opening and its two particle effects. Opening happens once and switches the
 * effects on; after that, changes of the page's alpha stop and restart them. One flag remembers
 * whether they are on, so that a steady alpha causes no work.
 */
#include "game/store/pages/energy_chest.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"
#include "game/shell/helpers/particle_system_extensions.h"

namespace game::store {
namespace {

constexpr int kFirstEffectOrder = 2;
constexpr int kSecondEffectOrder = 3;
constexpr float kMinSparklingAlpha = 0.9f;
constexpr float kDyingTime = 0.5f;

}  // namespace

REGISTER_CLASS_AS(EnergyChest, "Energy.Chest");

void EnergyChest::Describe(Fields<EnergyChest>& fields) {
  fields.Base<SortedView>();
  fields.Required("_animator", &EnergyChest::_animator);
  fields.Required("_effect_1", &EnergyChest::_effect_1);
  fields.Required("_effect_2", &EnergyChest::_effect_2);
}

// Matches the flag's starting value of false: the effects stay hidden until they are first
// enabled.
void EnergyChest::WhenCreated() {
  for (const auto& effect : {_effect_1, _effect_2}) effect->Node().SetActive(false);
}

void EnergyChest::SetSortingLayer(std::string_view layer) {
  SortedView::SetSortingLayer(layer);
  for (const auto& effect : {_effect_1, _effect_2}) effect->SetLayer(layer);
}

// The effects keep their distance in front of the chest: at order 10 they get 12 and 13.
void EnergyChest::SetSortingOrder(int order) {
  SortedView::SetSortingOrder(order);
  _effect_1->SetOrder(order + kFirstEffectOrder);
  _effect_2->SetOrder(order + kSecondEffectOrder);
}

// The exchange sets the flag and returns its old value, so later calls do nothing. The sparks
// start at once, and only the animation waits for the delay.
void EnergyChest::PlayOpenAnimation(float delay) {
  if (std::exchange(_isOpened, true)) return;
  SetParticlesEnabled(true);
  Tween::DelayedCall(this, delay, {this, [this] { _animator->SetTrigger("open"); }});
}

// Acts only when the limit of 0.9 is crossed. A fall from 0.95 to 0.85 stops the effects once, and
// a further fall to 0.5 changes nothing.
void EnergyChest::OnChangeAlpha(float value) {
  const bool isSeen = value >= kMinSparklingAlpha;
  if (isSeen != _isEnabledParticles) SetParticlesEnabled(isSeen);
}

void EnergyChest::SetParticlesEnabled(bool isEnabled) {
  _isEnabledParticles = isEnabled;
  for (const auto& effect : {_effect_1, _effect_2}) {
    if (isEnabled) {
      effect->Node().SetActive(true);
      effect->Play();
    } else {
      shell::ParticleSystemExtensions::StopParticleSystems(effect, kDyingTime);
    }
  }
}

}  // namespace game::store
