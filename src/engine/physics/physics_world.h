#pragma once

#include <memory>

#include "engine/physics/space.h"

namespace engine {

// How a fixed box meets the moving one.
struct Surface {
  float friction = 0;
  float bounciness = 0;
};

// A world of its own in which one box tumbles among fixed boxes. It has no part in the scene and no clock: its owner
// steps it by hand, as fast as it likes.
class PhysicsWorld {
 public:
  struct Body {
    Vec3 size{1, 1, 1};
    float mass = 1;
    Vec3 gravity;
    int solverIterations = 10;
    // In radians a second.
    float maxAngularSpeed = 25;
  };

  explicit PhysicsWorld(const Body& body);
  ~PhysicsWorld();

  void AddFixedBox(Vec3 position, Vec3 size, Surface surface);

  // Starts the body afresh; nothing of its earlier motion or contacts remains.
  void Release(const Pose3& pose, Vec3 velocity, Vec3 angularVelocity);
  void Step(float seconds);

  Pose3 Pose() const;
  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
