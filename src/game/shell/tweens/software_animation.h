#pragma once

#include "engine/scene/node_ref.h"
#include "game/prelude.h"
#include "game/ui/animation/s_animation.h"

namespace game::shell {

// Runs the animations whose easing is a curve asset, beside the tweens. There is one runner, which outlasts scene loads
// and restarts; steps are started through `SoftwareAnimationExtension`.
class SoftwareAnimation : public Object {
 public:
  SoftwareAnimation();

  // Each gives nothing when the target is missing.
  static std::shared_ptr<ui::SAnimation> MoveLocal(NodeRef target, Vec2 position, float time);
  static std::shared_ptr<ui::SAnimation> LocalScale(NodeRef target, Vec2 scale, float time);
  static std::shared_ptr<ui::SAnimation> RotateEulerAnglesZ(NodeRef target, float angle, float time);

  // Leaves alone a step that is finished, or absent.
  static void CancelAnimation(std::shared_ptr<ui::SAnimation> animation, bool onComplete = false);

  static Ref<ui::SACurve> LoadSACurve(std::string_view nameCurve);
  static void Assert(std::string_view message);

 private:
  static std::shared_ptr<ui::SAnimation> Start(std::shared_ptr<ui::SAnimation> animation, NodeRef target, float time);
  void Update();

  std::vector<std::shared_ptr<ui::SAnimation>> _animations;
};

//   _saMove = SAMoveLocal(this, position, time)->SetDelay(delay)->SetCurve("MoveItem")->SetOnComplete(onComplete);
namespace SoftwareAnimationExtension {

inline std::shared_ptr<ui::SAnimation> SAMoveLocal(NodeRef target, Vec2 position, float time) {
  return SoftwareAnimation::MoveLocal(target, position, time);
}

inline std::shared_ptr<ui::SAnimation> SALocalScale(NodeRef target, Vec2 scale, float time) {
  return SoftwareAnimation::LocalScale(target, scale, time);
}

inline std::shared_ptr<ui::SAnimation> SARotateEulerAnglesZ(NodeRef target, float angle, float time) {
  return SoftwareAnimation::RotateEulerAnglesZ(target, angle, time);
}

}  // namespace SoftwareAnimationExtension

}  // namespace game::shell
