#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {
namespace {

// Slower impacts do not bounce, or a body would never come to rest.
constexpr float kBounceThreshold = 1;

btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

struct Box {
  Box(Vec3 size, float mass, Surface surface)
      : shape(ToBullet(size * 0.5f)), body(mass, nullptr, &shape, Inertia(mass)) {
    body.setFriction(surface.friction);
    body.setRestitution(surface.bounciness);
  }

  btVector3 Inertia(float mass) const {
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
  }

  btBoxShape shape;
  btRigidBody body;
};

}  // namespace

struct PhysicsWorld::State {
  // Bullet multiplies the values of two surfaces, so ones leave the choice to the fixed box.
  explicit State(const Body& body) : moving(body.size, body.mass, {1, 1}), maxAngularSpeed(body.maxAngularSpeed) {}

  // The boxes outlive the world that lists them.
  Box moving;
  std::vector<std::unique_ptr<Box>> fixed;
  float maxAngularSpeed;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld(const Body& body) : _state(std::make_unique<State>(body)) {
  btDiscreteDynamicsWorld& world = _state->world;
  world.setGravity(ToBullet(body.gravity));
  world.getSolverInfo().m_numIterations = body.solverIterations;
  world.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  _state->moving.body.setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&_state->moving.body);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AddFixedBox(Vec3 position, Vec3 size, Surface surface) {
  Box& box = *_state->fixed.emplace_back(std::make_unique<Box>(size, 0.0f, surface));
  box.body.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
  _state->world.addRigidBody(&box.body);
}

void PhysicsWorld::Release(const Pose3& pose, Vec3 velocity, Vec3 angularVelocity) {
  btRigidBody& body = _state->moving.body;
  const Quaternion& turn = pose.rotation;
  _state->world.removeRigidBody(&body);
  body.setLinearVelocity(ToBullet(velocity));
  body.setAngularVelocity(ToBullet(angularVelocity));
  body.setCenterOfMassTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position)));
  _state->world.addRigidBody(&body);
}

void PhysicsWorld::Step(float seconds) {
  _state->world.stepSimulation(seconds, 0);
  btRigidBody& body = _state->moving.body;
  const float speed = body.getAngularVelocity().length();
  if (speed > _state->maxAngularSpeed)
    body.setAngularVelocity(body.getAngularVelocity() * (_state->maxAngularSpeed / speed));
}

Pose3 PhysicsWorld::Pose() const {
  const btTransform& transform = _state->moving.body.getWorldTransform();
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), {turn.x(), turn.y(), turn.z(), turn.w()}};
}

Vec3 PhysicsWorld::Velocity() const {
  return FromBullet(_state->moving.body.getLinearVelocity());
}

Vec3 PhysicsWorld::AngularVelocity() const {
  return FromBullet(_state->moving.body.getAngularVelocity());
}

}  // namespace engine
