/*
 * Keeps what is drawn over a generator in step with its state: the clock and energy mark in the
 * corner, and the particle effect. UpdateAddOns refreshes both groups from the current fields. The
 * corner add-ons stay and are shown or hidden, while the particle effect is created and destroyed
 * as the state changes.
 */
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "game/board/generators/spawner.h"
#include "game/board/views/freeze_clock.h"
#include "game/profile/user.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_resources.h"

namespace game::board {
namespace {

using namespace shell::ParticleSystemExtensions;

constexpr float kGlowFadeTime = 1;
constexpr float kFillerEffectTime = 1.5f;
constexpr int kFillerEffectOrder = 5;

// The object is destroyed only once `time` has passed, and the caller need not keep a reference to
// it.
void LetDieAway(Ref<SceneObject> effect, float time) {
  StopAllParticleSystems(effect, time);
  Tween::DelayedCall(effect, time, Unowned([effect] { Destroy(effect); }));
}

}  // namespace

void Spawner::UpdateAddOns(bool smoothly) {
  UpdateCorner(smoothly);
  UpdateEffectParticle(smoothly);
}

void Spawner::UpdateCorner(bool smoothly, float delay) {
  SetAddOnShown(_clock, _isFreeze && IsInPlay(), smoothly, delay);
  if (!_energyObject) return;
  // The picture is set before the mark is shown, so that it does not come up with an outdated one.
  if (IsEnergyMarkWanted()) _energyObject->Image()->SetSprite(GetEnergySprite());
  SetAddOnShown(_energyObject, IsEnergyMarkWanted(), smoothly, delay);
}

// Needs `_energyObject`, whose present sprite the first branch returns. Otherwise the name follows
// the filler and the player's multiplier: filler 3 and multiplier 2 give "energy_2_blood_x2", no
// filler and multiplier 1 give "energy_2_x1".
Ref<Sprite> Spawner::GetEnergySprite() const {
  // The wineskin keeps the mark of its template.
  if (!_spawnerSettings || _spawnerSettings->GetGroupName() == "wineskin") return _energyObject->Image()->GetSprite();
  return shell::GameResources::GetSpriteByName(
      fmt::format("energy_2{}_x{}", _fillerEnergy > 0 ? "_blood" : "", Player().GetEnergyMultiplier() > 1 ? 2 : 1));
}

// A mark that is hidden gets its picture when it is next shown.
void Spawner::UpdateVisualEnergyIcon(bool smoothly) {
  if (!_energyObject || !IsEnergyMarkWanted() || _energyObject->Image()->GetSprite() == GetEnergySprite()) return;
  // The swap waits until the old picture is hidden. UpdateCorner then reads the state afresh, so a
  // change during the animation is taken in.
  _energyObject->Hide(smoothly, {this, [this, smoothly] { UpdateCorner(smoothly); }});
}

void Spawner::UpdateEffectParticle(bool smoothly) {
  if (!_isActive) return;
  if (!_dummyToParticleEffect) {
    shell::Log::Message("Object {} _dummyToParticleEffect == null", Node().Name());
    return;
  }
  const std::string name = _fillerEnergy > 0 ? "effect_energy" : "effect_sparks";
  // A matching effect is left running, so repeated calls do not restart it.
  if (IsInPlay() && _effectParticle && HasSubstring(_effectParticle->Name(), name)) return;
  StopEffectParticle(smoothly);
  if (IsInPlay()) _effectParticle = Assets::Instantiate("Particles/" + name, _dummyToParticleEffect);
}

void Spawner::StopEffectParticle(bool smoothly) {
  // The field is emptied first, so a dying effect is not taken for the current one.
  if (const Ref<SceneObject> effect = std::exchange(_effectParticle, nullptr)) {
    smoothly ? LetDieAway(effect, kGlowFadeTime) : DestroyImmediate(effect);
  }
}

void Spawner::PlayFillerEffect() {
  const Ref<SceneObject> effect = Assets::Instantiate("Particles/filler_effect_pt", _dummy);
  SetSortingLayerAndOrderAllParticleSystems(effect, GetSortingLayer(), GetSortingOrder() + kFillerEffectOrder);
  LetDieAway(effect, kFillerEffectTime);
}

}  // namespace game::board
