#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace engine {

class AnimatorController;

// A controller's channels in one instance of a template. It works out a pose in layers (the template's values, the
// state's clip, the blend from the pose before, the ambient clips) and writes what differs from the last one.
class Rig {
 public:
  // Logs each object, component and operation that the clips name and `root` lacks. The copy of a live object passes
  // the `original`'s rig, since its own values are those of some pose and no longer the template's.
  Rig(const AnimatorController& controller, SceneObject& root, const Rig* original);

  // The next pose is written whole, and blends from the present one.
  void BeginState();

  void Pose(const Clip* clip, float time, float blendShare);
  void AddAmbient(const Clip& clip, float time);
  void Write();

 private:
  struct Slot {
    Channel::Kind kind;
    bool isAngle;
    BoundChannel binding;
    Sample rest{};
    Sample blendFrom{};
    Sample ofState{};
    Sample shown{};
    Sample written{};
  };

  std::vector<Slot> _slots;
  bool _mustWriteAll = true;
};

}  // namespace engine
