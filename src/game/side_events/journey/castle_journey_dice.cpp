/*
 * Rolls a die by simulating it in a walled box, recording its pose at each step, and later
 * replaying that recording on screen. `PrepareRoll` leaves `_frames`, `_entryVelocity` and
 * `_launchSpin` behind, and `PlayRoll` shows what they hold, so a roll has to be prepared before
 * it is played. The physics world is built on first use and serves later rolls too. Playback
 * follows unscaled time and blends neighbouring poses, so the frame rate changes its smoothness
 * but not its outcome.
 */
#include "game/side_events/journey/castle_journey_dice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/side_events/journey/die_view.h"

namespace game::side_events {
namespace {

constexpr PhysicsWorld::Body kDie{.gravity = {0, -9.81f, 0}, .solverIterations = 12, .maxAngularSpeed = 25};
constexpr Surface kFloor{.friction = 0.5f, .bounciness = 0.3f};
// Smooth, so that the die cannot stay leaning on one.
constexpr Surface kWall{.friction = 0, .bounciness = 0.2f};
constexpr float kFloorThickness = 0.5f;
constexpr float kWallThickness = 0.2f;
constexpr float kHeadroom = 2;

constexpr int kMaxTries = 3;
// Eight simulated seconds at 120 steps a second.
constexpr int kMaxSteps = 960;
// 0.3 s without a break, so that a die which pauses for a moment, as at the top of a bounce, is
// not taken to have landed.
constexpr int kStillSteps = 36;
// The cosine of about 5.7 degrees, the limit of tilt for a die that counts as flat.
constexpr float kFlatCosine = 0.995f;
// The square of 0.05, compared with a squared length to spare the root. It serves for linear and
// angular speed alike.
constexpr float kStillSquaredSpeed = 0.0025f;

constexpr float kResultPause = 0.35f;
constexpr float kCurveRise = 0.85f;
constexpr float kShadowScale = 1.1f;
constexpr float kShadowGrowth = 0.12f;

float Upness(const Quaternion& rotation, int face) {
  // Faces count from 1 and the array from 0. The normals have unit length, so this is the cosine
  // of the angle between the face and straight up.
  return rotation.Rotate(DieView::FaceNormals.at(face - 1)).y;
}

Vec2 RandomOnCircle(float radius) {
  const float angle = Random::Range(0.0f, 2 * kPi);
  return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

Vec3 RandomDirection() {
  // Slices of a sphere of equal height have equal area, so an even z gives even directions. The
  // ring's radius keeps the length at 1: z = 0.6 leaves 0.8.
  const float z = Random::Range(-1.0f, 1.0f);
  const Vec2 ring = RandomOnCircle(std::sqrt(1 - z * z));
  return {ring.x, ring.y, z};
}

// Uniform over all rotations, or the die would be loaded.
Quaternion RandomRotation() {
  // The two pairs have squared lengths 1 - share and share, which add up to 1 as a rotation needs:
  // a share of 0.36 gives radii 0.8 and 0.6.
  const float share = Random::Range(0.0f, 1.0f);
  const Vec2 first = RandomOnCircle(std::sqrt(1 - share));
  const Vec2 second = RandomOnCircle(std::sqrt(share));
  return {first.x, first.y, second.x, second.y};
}

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

}  // namespace

REGISTER_CLASS(CastleJourneyDice);

void CastleJourneyDice::Describe(Fields<CastleJourneyDice>& fields) {
  fields.Required("_display", &CastleJourneyDice::_display);
  fields.Required("_shadow", &CastleJourneyDice::_shadow);
  fields.Optional("_launchPoint", &CastleJourneyDice::_launchPoint);
  fields.Optional("_dropHeight", &CastleJourneyDice::_dropHeight);
  fields.Optional("_angularSpeed", &CastleJourneyDice::_angularSpeed);
  fields.Optional("_flightDuration", &CastleJourneyDice::_flightDuration);
  fields.Optional("_curveWidth", &CastleJourneyDice::_curveWidth);
  fields.Optional("_arenaHalfSize", &CastleJourneyDice::_arenaHalfSize);
}

int CastleJourneyDice::ReadTopFace(const Quaternion& rotation) {
  int top = 1;
  for (int face = 2; face <= std::ssize(DieView::FaceNormals); ++face) {
    // The strict comparison leaves a tie with the lower face.
    if (Upness(rotation, face) > Upness(rotation, top)) top = face;
  }
  return top;
}

// ---- Simulation

void CastleJourneyDice::Initialize() {
  if (_physics) return;
  // Read once, before a prepared roll flies the node away from its place.
  _landingPosition = Node().AnchoredPosition();
  _physics = std::make_unique<PhysicsWorld>(kDie);

  // The y of these sizes is the arena's z. By default the floor is 2.5 by 2.3 and the walls are
  // centred at 1.15 and 1.05, which puts their inner sides exactly at the half sizes of 1.05 and
  // 0.95.
  const Vec2 outer = (_arenaHalfSize + kOne * kWallThickness) * 2;
  const Vec2 wall = _arenaHalfSize + kOne * (kWallThickness / 2);
  const float height = _dropHeight + kHeadroom;
  // Sunk by half its thickness so that its top is at y = 0, the height at which `ShowPose` lays
  // the shadow.
  _physics->AddFixedBox({0, -kFloorThickness / 2, 0}, {outer.x, kFloorThickness, outer.y}, kFloor);
  for (const float side : {-1.0f, 1.0f}) {
    _physics->AddFixedBox({side * wall.x, height / 2, 0}, {kWallThickness, height, outer.y}, kWall);
    _physics->AddFixedBox({0, height / 2, side * wall.y}, {outer.x, height, kWallThickness}, kWall);
  }
}

int CastleJourneyDice::PrepareRoll() {
  Initialize();
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    Release();
    if (RollUntilStill()) return ReadTopFace(_frames.back().rotation);
  }
  throw std::runtime_error("Castle Journey dice did not settle on a face.");
}

void CastleJourneyDice::Release() {
  const Pose3 pose{{Random::Range(-0.1f, 0.1f), _dropHeight, 0}, RandomRotation()};
  _entryVelocity = {Random::Range(-1.5f, 1.5f), -1, Random::Range(-1.2f, 0.2f)};
  _launchSpin = RandomDirection() * _angularSpeed;
  _physics->Release(pose, _entryVelocity, _launchSpin);
  // The release pose is frame 0, so frame i belongs to the time i * Step and there is one frame
  // more than steps.
  _frames.assign(1, pose);
}

bool CastleJourneyDice::RollUntilStill() {
  const auto isSlow = [](Vec3 velocity) { return Dot(velocity, velocity) < kStillSquaredSpeed; };
  int stillSteps = 0;
  for (int step = 0; step < kMaxSteps && stillSteps < kStillSteps; ++step) {
    _physics->Step(Step);
    const Quaternion rotation = _frames.emplace_back(_physics->Pose()).rotation;
    const bool isFlat = Upness(rotation, ReadTopFace(rotation)) > kFlatCosine;
    // One step that is tilted, moving or turning starts the count again. A die that leans
    // motionless fails the first test, and one that spins on the spot fails the last.
    stillSteps = isFlat && isSlow(_physics->Velocity()) && isSlow(_physics->AngularVelocity()) ? stillSteps + 1 : 0;
  }
  // The count decides, not the step number, since the die may come to rest on the very last step.
  return stillSteps == kStillSteps;
}

// ---- Playback

Routine CastleJourneyDice::PlayRoll() {
  // `ShowPose` turns on the display but not the shadow, so the shadow stays hidden until the
  // flight is over.
  Hide();
  co_await FlyFromButton();
  _shadow->SetActive(true);

  const int last = static_cast<int>(_frames.size()) - 1;
  // NOLINTNEXTLINE(cert-flp30-c,clang-analyzer-security.FloatLoopCounter): the time shown, a frame at a time
  for (float elapsed = 0; elapsed < last * Step; elapsed += Time::UnscaledDelta()) {
    // The cap keeps `index + 1` inside the recording, even if the division rounds up at the very
    // end.
    const int index = std::min(ToInt(elapsed / Step), last - 1);
    ShowPose(Interpolate(_frames.at(index), _frames.at(index + 1), Clamp01(elapsed / Step - index)));
    co_await Wait::NextFrame();
  }
  // The loop rarely stops exactly on the last frame, and that is the pose from which the number
  // was read.
  ShowPose(_frames.at(last));
  co_await Wait::RealSeconds(kResultPause);
}

// The whole display flies. It arrives with the speed, rotation and spin that the recording starts with.
Routine CastleJourneyDice::FlyFromButton() {
  if (!_launchPoint || _flightDuration <= 0) co_return;
  Node().SetAnchoredPosition(_landingPosition);

  const Pose3 first = _frames.at(0);
  const Vec2 entry = _display->Project(first.position);
  const Vec2 entrySpeed = _display->Project(first.position + _entryVelocity) - entry;
  const Vec2 launch = Node().Parent()->ToLocal(_launchPoint->WorldRect().Center());
  // Turns the launch point from the parent's local space into an anchored position. `entry` is
  // taken off because the die is drawn that far from the middle of the display, and it is the die
  // that should start on the button.
  const Vec2 start = _landingPosition + launch - Node().LocalPosition() - entry;
  const Vec2 bulge{start.x + _curveWidth, Lerp(start.y, _landingPosition.y, kCurveRise)};
  // The curve ends with a slope of three times the last point minus this one, which makes
  // `entrySpeed * _flightDuration`. As the easing ends with slope 1, the display arrives at
  // `entrySpeed` per second.
  const Vec2 approach = _landingPosition - entrySpeed * (_flightDuration / 3);

  // NOLINTNEXTLINE(cert-flp30-c,clang-analyzer-security.FloatLoopCounter): the time flown, a frame at a time
  for (float elapsed = 0; elapsed < _flightDuration; elapsed += Time::UnscaledDelta()) {
    const float t = elapsed / _flightDuration;
    // Starts from rest and ends with slope 1: halfway through the time it has reached 0.375.
    const float eased = t * t * (2 - t);
    Node().SetAnchoredPosition(Bezier(start, bulge, approach, _landingPosition, eased));
    // Runs the spin backwards from the first pose. By default it begins 14 * 0.85 = 11.9 behind
    // and has caught up when `eased` is 1, so the recording takes over without a jump.
    ShowPose({first.position, Quaternion::Turn(_launchSpin * ((eased - 1) * _flightDuration)) * first.rotation});
    co_await Wait::NextFrame();
  }
  Node().SetAnchoredPosition(_landingPosition);
}

void CastleJourneyDice::ShowPose(const Pose3& pose) {
  _display->SetPose(pose);
  _display->Node().SetActive(true);
  _shadow->SetLocalPosition(_display->Project({pose.position.x, 0, pose.position.z}));
  // Wider the higher the die is: about 1.34 at the default drop height and 1.16 when its centre
  // rests at 0.5.
  _shadow->SetLocalScale(kShadowScale + pose.position.y * kShadowGrowth);
}

void CastleJourneyDice::Hide() {
  _display->Node().SetActive(false);
  _shadow->SetActive(false);
}

}  // namespace game::side_events
