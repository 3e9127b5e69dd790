#pragma once

#include "engine/core/routine.h"
#include "engine/physics/physics_world.h"
#include "game/prelude.h"

namespace game::side_events {

class DieView;

// The journey's die. A roll is simulated in one go, in a small walled arena, and recorded; the face that ends on top is
// its number. Playing the recording back therefore always shows the number that was used.
class CastleJourneyDice : public Component {
 public:
  // Of the simulation, and so between two recorded poses.
  static constexpr float Step = 1.0f / 120;

  static void Describe(Fields<CastleJourneyDice>& fields);
  // The face that points most nearly up; the lower one of two.
  static int ReadTopFace(const Quaternion& rotation);

  // Gives the number and shows nothing. Throws when the die will not settle.
  int PrepareRoll();
  // Plays the last prepared roll, in real time.
  Routine PlayRoll();
  void Hide();

 private:
  void Initialize();
  void Release();
  bool RollUntilStill();
  Routine FlyFromButton();
  void ShowPose(const Pose3& pose);

  Ref<DieView> _display;
  Ref<SceneObject> _shadow;
  Ref<SceneObject> _launchPoint;
  float _dropHeight = 1.96f;
  float _angularSpeed = 14;
  float _flightDuration = 0.85f;
  float _curveWidth = 140;
  Vec2 _arenaHalfSize{1.05f, 0.95f};

  std::unique_ptr<PhysicsWorld> _physics;
  std::vector<Pose3> _frames;
  Vec2 _landingPosition;
  Vec3 _launchSpin;
  Vec3 _entryVelocity;
};

}  // namespace game::side_events
