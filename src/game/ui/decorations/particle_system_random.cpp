/*
 * Reseeds particle emitters once, on creation, with seeds drawn from Random::Cosmetic().
 */
#include "game/ui/decorations/particle_system_random.h"

#include "engine/animation/particle_system.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"

namespace game::ui {
namespace {

constexpr int kSeedCount = 9'999'999;

}  // namespace

REGISTER_CLASS(ParticleSystemRandom);

void ParticleSystemRandom::WhenCreated() {
  for (const Ref<ParticleSystem>& emitter : Node().GetAllInChildren<ParticleSystem>()) {
    // Stopped and emptied before the seed changes, so that no particle born under the old seed
    // lives on.
    emitter->StopAndClear();
    emitter->SetSeed(static_cast<uint64_t>(Random::Cosmetic().Range(0, kSeedCount)));
    emitter->Play();
  }
}

}  // namespace game::ui
