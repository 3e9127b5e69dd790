/*
 * Runs the life of the particles. Start arms a round, and Simulate cuts time into short steps;
 * each Step moves and ages what is out, drops the dead and then emits over time. Emission over
 * distance is called separately, once a frame. Both add up fractions of a particle and hand whole
 * ones to Emit, which draws their properties from the emitter's one random source, so the order of
 * the draws decides what a seed produces.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Limits the live particles of one emitter, and also the number that may be owed at once.
constexpr size_t kMaxParticles = 500;
constexpr float kLongestStep = 1.0f / 30;
constexpr float kShortestTime = 0.01f;  // of a round and of a life
// The rate per distance counts particles per this many world units.
constexpr float kDistanceOfRate = 100;
constexpr float kFullCircle = 360;
constexpr float kGoldenAngle = 137.508f;
constexpr float kBearingJitter = 12;

Vec2 Heading(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Rotates by the angle of `heading`, which must have length 1 or the result is scaled too. {1, 0}
// turned by {0, 1} gives {0, 1}.
Vec2 Turned(Vec2 vector, Vec2 heading) {
  return heading * vector.x + Vec2{-heading.y, heading.x} * vector.y;
}

// An empty list gives a default value and draws no random number.
template <class T>
T Pick(const std::vector<T>& choices, RandomSource& random) {
  return choices.empty() ? T{} : choices[static_cast<size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

}  // namespace

void ParticleSystem::Start() {
  if (std::exchange(_isEmitting, true)) return;
  // A seed set beforehand is kept. Starting again does not rewind the source, so a second run
  // continues the sequence.
  if (!_random) SetSeed(Random::Cosmetic().Next());
  _bearing = Draw({0, kFullCircle});
  _roundTime = -_delay;
  _isBurstDue = true;
  _owed = 0;
  _owedForDistance = 0;
  _lastWorldPosition.reset();  // An effect is often put in its place only after it is made; that leaves no trail.
  // A step without time moves nothing but lets a burst without delay out. Simulate(0) would not
  // do, as it takes no steps.
  Step(0);
  // After the delay and the longest life, births and deaths have evened out. Having more particles
  // than the burst means that some of an earlier run are still out, and those are not hurried on.
  if (_prewarm && _loop && _particles.size() <= static_cast<size_t>(_burst)) Simulate(_delay + _life.y);
}

void ParticleSystem::Halt(bool clear) {
  _isEmitting = false;
  if (clear) CapRemainingLife(0);
}

void ParticleSystem::Simulate(float seconds) {
  // Equal steps no longer than the limit: 0.05 seconds become two of 0.025. No time means no
  // steps, which also avoids the division.
  const int steps = CeilToInt(seconds / kLongestStep);
  for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
}

void ParticleSystem::Step(float seconds) {
  // Moving comes first, so that newborns are shown at their birth place and not aged by a step
  // they did not live through.
  MoveParticles(seconds);
  if (_isEmitting) EmitOverTime(seconds);
  SetMeshDirty();
}

void ParticleSystem::MoveParticles(float seconds) {
  // Exponential decay makes drag independent of the step length: two half steps slow a particle as
  // much as one whole step.
  const float keptSpeed = std::exp(-_drag * seconds);
  const Vec2 orbit = Heading(_orbit * seconds);
  // Particles in world space circle the emitter where it stands now; the others circle their own
  // origin.
  const Vec2 center = _worldSpace ? Node().WorldPosition() : kZero;
  for (Particle& particle : _particles) {
    particle.age += particle.ageRate * seconds;
    particle.lived += seconds;
    particle.angle += particle.spin * seconds;
    // The orbit turns velocity and position alike, so the flight path bends as a whole. The
    // position then uses the velocity that already includes this step's gravity.
    particle.velocity = Turned(particle.velocity * keptSpeed, orbit) + _gravity * seconds;
    particle.position = center + Turned(particle.position - center, orbit) + particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::EmitOverTime(float seconds) {
  _roundTime += seconds;
  if (_roundTime < 0) return;

  // The step that crosses the end of the delay pays only for the time after it: going from -0.01
  // to 0.02 earns 0.02 seconds' worth.
  _owed += _rate * std::min(seconds, _roundTime);
  if (std::exchange(_isBurstDue, false)) _owed += static_cast<float>(_burst);
  // More than the cap cannot come out at once, and a count as large as a big burst would hang a float countdown.
  _owed = std::min(_owed, float{kMaxParticles});
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  for (int i = 0; i < due; ++i) Emit(Node().WorldPosition());

  const float duration = std::max(_duration, kShortestTime);
  if (_roundTime < duration) return;
  // Keeps the time beyond the end, so that rounds do not drift: 1.02 with a duration of 1 goes on
  // at 0.02. The delay is not repeated.
  _roundTime = std::fmod(_roundTime, duration);
  _isBurstDue = true;
  _isEmitting = _loop;
}

// Spaces the particles evenly along the way, so that a fast flight leaves an unbroken trail.
void ParticleSystem::EmitOverDistance() {
  const Vec2 to = Node().WorldPosition();
  // The first call after a start has no earlier place, so it covers no distance and earns nothing.
  const Vec2 from = std::exchange(_lastWorldPosition, to).value_or(to);
  const float earned = std::min(Distance(from, to) * _ratePerDistance / kDistanceOfRate, float{kMaxParticles});
  for (_owedForDistance += earned; _owedForDistance >= 1;) {
    _owedForDistance -= 1;
    // What is still owed tells how far back from the present place the particle belongs. Moving
    // from 0 to 100 with 4 earned puts them at 25, 50, 75 and 100. The debt is below 1 between
    // calls, so the loop is not entered with nothing earned.
    Emit(Lerp(to, from, _owedForDistance / earned));
  }
}

void ParticleSystem::Emit(Vec2 worldOrigin) {
  if (_particles.size() >= kMaxParticles) return;
  Particle& particle = _particles.emplace_back();
  particle.position = DrawBirthPlace();
  // With a full circle of spread, a particle born off the centre flies away from it and the
  // direction is ignored. Otherwise the spread is centred on the direction: 60 around 90 gives 60
  // to 120.
  const bool fliesOutwards = _spread >= kFullCircle && particle.position != kZero;
  const Vec2 heading =
      fliesOutwards ? particle.position.Normalized() : Heading(_direction + Draw({-_spread, _spread}) / 2);
  particle.velocity = heading * Draw(_speed);
  // A life of 2 seconds is stored as a rate of 0.5. The lower limit prevents a division by zero.
  particle.ageRate = 1 / std::max(Draw(_life), kShortestTime);
  particle.size = Draw(_size);
  particle.angle = Draw(_angle);
  particle.spin = Draw(_spin);
  particle.flutter = Draw(_flutter);
  particle.phase = Draw({0, 2 * kPi});
  particle.color = Pick(_colors, *_random);
  particle.sprite = Pick(_sprites, *_random);

  if (!_worldSpace) return;
  const Affine& world = Node().WorldMatrix();
  particle.position = worldOrigin + world.Vector(particle.position);
  particle.velocity = world.Vector(particle.velocity);
  // The root of the determinant is the geometric mean of the scales: 2 by 8 gives 4. A mirrored
  // object has a negative one, hence the absolute value.
  particle.size *= std::sqrt(std::abs(world.Determinant()));
}

Vec2 ParticleSystem::DrawBirthPlace() {
  Rect area{-_shapeSize / 2, _shapeSize / 2};
  if (const Ref<SceneObject> parent = Node().Parent(); parent && _shape == ParticleShape::Parent) {
    // Moves the parent's rectangle into coordinates that start at this object's position.
    area = {parent->LocalRect().min - Node().LocalPosition(), parent->LocalRect().max - Node().LocalPosition()};
  }
  // The shape sprite overrides the point, ring, disc and box; the shape then matters only for the
  // rectangle. Without an area, the sprite's own size is used.
  if (_shapeSprite && !_shapeSprite->OpaquePoints().empty()) {
    if (area.Size() == kZero) area = {-_shapeSprite->Size() / 2, _shapeSprite->Size() / 2};
    return area.min + area.Size() * Pick(_shapeSprite->OpaquePoints(), *_random);
  }
  switch (_shape) {
    case ParticleShape::Point:
      return kZero;
    case ParticleShape::Ring:
      return area.max * DrawBearing();
    case ParticleShape::Disc: {
      // Area grows with the square of the radius, so an even draw would crowd the centre. The root
      // corrects that: a draw of 0.25 lands halfway out.
      const float reach = std::sqrt(Draw({0, 1}));
      return area.max * DrawBearing() * reach;
    }
    case ParticleShape::Box:
    case ParticleShape::Parent:
      break;
  }
  return {Draw({area.min.x, area.max.x}), Draw({area.min.y, area.max.y})};
}

// Steps of the golden angle fill a circle evenly at any count, where plain chance would leave a small burst lopsided.
Vec2 ParticleSystem::DrawBearing() {
  _bearing = NormalizeAngle(_bearing + kGoldenAngle);
  return Heading(_bearing + Draw({-kBearingJitter, kBearingJitter}));
}

// Takes one random number even when both ends are equal. Start must have set the source before.
float ParticleSystem::Draw(Vec2 range) {
  return LerpUnclamped(range.x, range.y, static_cast<float>(_random->NextDouble()));
}

}  // namespace engine
