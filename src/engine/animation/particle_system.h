#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/render/sorting_order.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

// Where particles are born. Parent is the parent's rectangle.
NAMED_ENUM(ParticleShape, Point, Disc, Ring, Box, Parent);

// An emitter of sprites that fly, turn and fade; docs/assets.md lists its fields. An effect is an emitter with others
// below it, so playing, stopping and fast-forwarding take in the descendants. Switching it off clears it.
class ParticleSystem : public Graphic, public SortingOrder {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  ParticleSystem() { _layer.clear(); }

  // Starts emitting, unless it already does. A burst without a delay is out before the call returns.
  void Play();
  // Stops emitting; the particles that are out live on.
  void Stop();
  void StopAndClear();
  // Lets that much time pass at once.
  void FastForward(float seconds);

  // The rest concerns this emitter alone.

  bool IsEmitting() const { return _isEmitting; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // The longest life that a particle has left; nothing without particles.
  std::optional<float> RemainingLife() const;
  // Particles that have longer to live hurry through the rest of their life, fading as they would have.
  void CapRemainingLife(float seconds);

  // Emits from the opaque parts of the sprite, stretched over the shape's rectangle.
  void SetShapeSprite(Ref<Sprite> sprite) { _shapeSprite = sprite; }
  void SetSeed(uint64_t seed) { _random = RandomSource(seed); }

  // While the layer is empty, as it is at first, the particles are drawn where the object stands in the tree.
  const SortingOrder* OwnSorting() const override { return _layer.empty() ? nullptr : this; }
  bool IsMeshInWorldSpace() const override { return _worldSpace; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;      // from 0 at birth to 1 at death
    float ageRate = 1;  // per second
    float lived = 0;    // seconds
    float size = 0;
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    float phase = 0;  // radians; keeps particles from swaying and fluttering in step
    Color color;
    Ref<Sprite> sprite;
  };

  void LateTick() override;

  void Start();
  void Halt(bool clear);
  void Simulate(float seconds);
  void Step(float seconds);
  void MoveParticles(float seconds);
  void EmitOverTime(float seconds);
  void EmitOverDistance();
  void Emit(Vec2 worldOrigin);
  Vec2 DrawBirthPlace();
  Vec2 DrawBearing();
  float Draw(Vec2 range);

  std::vector<Ref<Sprite>> _sprites;
  std::vector<Color> _colors;
  bool _playOnEnable = true;
  bool _loop = true;
  bool _prewarm = false;
  float _delay = 0;
  float _duration = 1;
  int _burst = 0;
  float _rate = 0;
  float _ratePerDistance = 0;
  ParticleShape _shape = ParticleShape::Point;
  Vec2 _shapeSize;
  Ref<Sprite> _shapeSprite;
  float _direction = 90;
  float _spread = 360;
  // Ranges, from x to y.
  Vec2 _life{1, 1};
  Vec2 _speed;
  Vec2 _size{32, 32};
  Vec2 _angle;
  Vec2 _spin;
  Vec2 _flutter;
  bool _faceMotion = false;
  Vec2 _gravity;
  float _drag = 0;
  float _orbit = 0;
  float _sway = 0;
  Curve _sizeOverLife = Curve::Constant(1);
  Curve _alphaOverLife = Curve::Constant(1);
  bool _worldSpace = false;

  std::vector<Particle> _particles;
  std::optional<RandomSource> _random;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  float _roundTime = 0;  // negative during the delay
  float _owed = 0;       // the fraction of a particle that earlier steps left over
  float _owedForDistance = 0;
  float _bearing = 0;
  std::optional<Vec2> _lastWorldPosition;
};

}  // namespace engine
