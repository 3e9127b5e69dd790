/*
 * Describes the emitter's data fields, passes playing and stopping on to the emitters below it,
 * and turns live particles into quads. An emitter runs its simulation in LateTick, which marks the
 * mesh dirty; BuildMesh then reads the particles without changing them, so drawing does not affect
 * the flight. The public controls go through the subtree and call the private Start, Halt or
 * Simulate of what they find there, while the life queries and the enabling hooks touch this
 * emitter alone.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// One full swing takes 2 pi / 3, about 2.1 seconds.
constexpr float kSwayRadiansPerSecond = 3;

}  // namespace

REGISTER_CLASS(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Base<Graphic>();
  fields.Optional("sprites", &ParticleSystem::_sprites);
  fields.Optional("colors", &ParticleSystem::_colors);
  fields.Optional("playOnEnable", &ParticleSystem::_playOnEnable);
  fields.Optional("loop", &ParticleSystem::_loop);
  fields.Optional("prewarm", &ParticleSystem::_prewarm);
  fields.Optional("delay", &ParticleSystem::_delay);
  fields.Optional("duration", &ParticleSystem::_duration);
  fields.Optional("burst", &ParticleSystem::_burst);
  fields.Optional("rate", &ParticleSystem::_rate);
  fields.Optional("ratePerDistance", &ParticleSystem::_ratePerDistance);
  fields.Optional("shape", &ParticleSystem::_shape);
  fields.Optional("shapeSize", &ParticleSystem::_shapeSize);
  fields.Optional("shapeSprite", &ParticleSystem::_shapeSprite);
  fields.Optional("direction", &ParticleSystem::_direction);
  fields.Optional("spread", &ParticleSystem::_spread);
  fields.Optional("life", &ParticleSystem::_life);
  fields.Optional("speed", &ParticleSystem::_speed);
  fields.Optional("size", &ParticleSystem::_size);
  fields.Optional("angle", &ParticleSystem::_angle);
  fields.Optional("spin", &ParticleSystem::_spin);
  fields.Optional("flutter", &ParticleSystem::_flutter);
  fields.Optional("faceMotion", &ParticleSystem::_faceMotion);
  fields.Optional("gravity", &ParticleSystem::_gravity);
  fields.Optional("drag", &ParticleSystem::_drag);
  fields.Optional("orbit", &ParticleSystem::_orbit);
  fields.Optional("sway", &ParticleSystem::_sway);
  fields.Optional("sizeOverLife", &ParticleSystem::_sizeOverLife);
  fields.Optional("alphaOverLife", &ParticleSystem::_alphaOverLife);
  fields.Optional("worldSpace", &ParticleSystem::_worldSpace);
  fields.Optional("layer", &ParticleSystem::_layer).CheckedAs("layer");
  fields.Optional("order", &ParticleSystem::_order);
  fields.Operation("Play", &ParticleSystem::Play);
  fields.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (const auto& emitter : Node().GetAllInChildren<ParticleSystem>(true)) emitter->Start();
}

void ParticleSystem::Stop() {
  for (const auto& emitter : Node().GetAllInChildren<ParticleSystem>(true)) emitter->Halt(false);
}

void ParticleSystem::StopAndClear() {
  for (const auto& emitter : Node().GetAllInChildren<ParticleSystem>(true)) emitter->Halt(true);
}

// Goes straight to Simulate, so emission over distance, which LateTick adds after it, takes no
// part.
void ParticleSystem::FastForward(float seconds) {
  for (const auto& emitter : Node().GetAllInChildren<ParticleSystem>(true)) emitter->Simulate(seconds);
}

// Age is a share of life, so the rest of it divided by the rate gives seconds: age 0.25 at a rate
// of 0.5 leaves 1.5 seconds.
std::optional<float> ParticleSystem::RemainingLife() const {
  std::optional<float> longest;
  for (const Particle& particle : _particles) {
    longest = std::max(longest.value_or(0), (1 - particle.age) / particle.ageRate);
  }
  return longest;
}

void ParticleSystem::CapRemainingLife(float seconds) {
  // Clearing first also leaves the loop below nothing to divide by zero for.
  if (seconds <= 0) _particles.clear();
  // A particle at age 0.5 with a rate of 0.25 has 2 seconds left; a cap of 1 second raises its
  // rate to 0.5. One that would die sooner keeps its own rate. Sway and flutter run on seconds
  // lived and do not speed up.
  for (Particle& particle : _particles) particle.ageRate = std::max(particle.ageRate, (1 - particle.age) / seconds);
  SetMeshDirty();
}

void ParticleSystem::WhenEnabled() {
  Graphic::WhenEnabled();
  if (_playOnEnable) Start();
}

void ParticleSystem::WhenDisabled() {
  Graphic::WhenDisabled();
  Halt(true);
}

void ParticleSystem::LateTick() {
  if (!_isEmitting && _particles.empty()) return;
  Simulate(Time::Delta());
  // Comes after Simulate, which may have just ended a round that does not loop; then no trail is
  // added.
  if (_isEmitting && _ratePerDistance > 0) EmitOverDistance();
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
  for (const Particle& particle : _particles) {
    const Vec2 picture = particle.sprite ? particle.sprite->Size() : kOne;
    // The size is the width, and the height follows the sprite's proportions: size 32 with a 64 by
    // 32 sprite gives halves of 16 and 8. A curve below zero counts as zero, or the quad would
    // turn inside out.
    const float halfWidth = particle.size * std::max(_sizeOverLife.Evaluate(particle.age), 0.0f) / 2;
    float halfHeight = halfWidth * picture.y / picture.x;
    // The cosine squeezes the height to nothing and on to negative, which shows the sprite upside
    // down before it opens again. Flutter is in degrees per second.
    if (particle.flutter != 0)
      halfHeight *= std::cos(particle.phase + particle.flutter * kRadiansPerDegree * particle.lived);

    const float turn = particle.angle * kRadiansPerDegree;
    // A particle at rest has no direction to normalize, so it falls back on its angle.
    const bool facesMotion = _faceMotion && particle.velocity != kZero;
    const Vec2 top = facesMotion ? particle.velocity.Normalized() : Vec2{-std::sin(turn), std::cos(turn)};
    const Vec2 up = top * halfHeight;
    const Vec2 right = Vec2{top.y, -top.x} * halfWidth;
    // Sway shifts the drawn place alone. Stored in the position, it would add up from frame to
    // frame and be turned by the orbit.
    const Vec2 at =
        particle.position + kRight * (_sway * std::sin(particle.phase + kSwayRadiansPerSecond * particle.lived));

    // The emitter's own colour is applied here and not at birth, so changing it also tints
    // particles that are already out.
    Color color = particle.color * GetColor();
    color.a *= Clamp01(_alphaOverLife.Evaluate(particle.age));
    mesh.UseTexture(particle.sprite ? particle.sprite->GetTexture() : nullptr);
    mesh.AddQuad({at - right - up, {0, 1}, color}, {at - right + up, {0, 0}, color}, {at + right + up, {1, 0}, color},
                 {at + right - up, {1, 1}, color});
  }
}

}  // namespace engine
