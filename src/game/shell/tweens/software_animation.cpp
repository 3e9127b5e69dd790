/*
 * Builds animations driven by curves and advances them in the update phase. The factories differ
 * only in the kind of animation and its goal; they meet in `Start`, which binds target and time
 * and lists the animation with the run's one runner. The caller shares ownership of the listed
 * animation, so it can still set a delay, a curve or a completion on it.
 */
#include "game/shell/tweens/software_animation.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/ui/animation/sa_curve.h"

namespace game::shell {
namespace {

// Ends in a slash because the curve's name is appended directly: "MoveItem" gives
// "SoftwareAnimation/Curves/MoveItem".
constexpr std::string_view kCurvesFolder = "SoftwareAnimation/Curves/";

}  // namespace

SoftwareAnimation::SoftwareAnimation() {
  Runtime::Current().On(Phase::Update).Add({this, &SoftwareAnimation::Update});
}

std::shared_ptr<ui::SAnimation> SoftwareAnimation::MoveLocal(NodeRef target, Vec2 position, float time) {
  const auto animation = std::make_shared<ui::MoveLocal>();
  animation->SetPosition(position);
  return Start(animation, target, time);
}

std::shared_ptr<ui::SAnimation> SoftwareAnimation::LocalScale(NodeRef target, Vec2 scale, float time) {
  const auto animation = std::make_shared<ui::LocalScale>();
  animation->SetScale(scale);
  return Start(animation, target, time);
}

std::shared_ptr<ui::SAnimation> SoftwareAnimation::RotateEulerAnglesZ(NodeRef target, float angle, float time) {
  const auto animation = std::make_shared<ui::RotateEulerAnglesZ>();
  animation->SetAngle(angle);
  return Start(animation, target, time);
}

// Holds the animation while its completion runs, which may drop the handle that the caller passed.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SoftwareAnimation::CancelAnimation(std::shared_ptr<ui::SAnimation> animation, bool onComplete) {
  if (animation && !animation->IsFinished()) animation->CancelAnimation(onComplete);
}

Ref<ui::SACurve> SoftwareAnimation::LoadSACurve(std::string_view nameCurve) {
  return Assets::Load<ui::SACurve>(std::string(kCurvesFolder).append(nameCurve));
}

void SoftwareAnimation::Assert(std::string_view message) {
  LogError("[SoftwareAnimation] {}", message);
}

std::shared_ptr<ui::SAnimation> SoftwareAnimation::Start(std::shared_ptr<ui::SAnimation> animation, NodeRef target,
                                                         float time) {
  // Without a target the animation is never listed, and the factories pass the null on to their
  // caller.
  if (!target) return nullptr;
  animation->SetGameObject(target);
  animation->SetTime(time);
  PerRun<SoftwareAnimation>()._animations.push_back(animation);
  return animation;
}

void SoftwareAnimation::Update() {
  // The list may grow meanwhile: a step that a callback starts moves in this same frame.
  for (size_t i = 0; i < _animations.size(); ++i) {
    // Refers to the animation itself and not to its slot in the list, so it stays valid when a
    // callback adds a step and the vector reallocates.
    ui::SAnimation& animation = *_animations[i];
    Guarded("a software animation", [&] { animation.OnUpdate(Time::Delta()); });
  }
  // Removal waits until the loop is over, so that no index shifts while steps are still being run.
  std::erase_if(_animations, [](const auto& animation) { return !animation->IsRunning(); });
}

}  // namespace game::shell
