#pragma once

#include <array>

#include "engine/physics/space.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game::side_events {

// Draws a die of unit size as a fixed orthographic camera sees it from above and in front. The object's rectangle is
// the camera's viewport, and the sprite is a row of the six faces.
class DieView : public Image {
 public:
  // Outwards, for the faces 1 to 6, in the die's own frame.
  static constexpr std::array<Vec3, 6> FaceNormals{
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}};

  // Where a point of the arena shows, from the middle of the rectangle.
  Vec2 Project(Vec3 point) const;
  const Pose3& Pose() const { return _pose; }
  void SetPose(const Pose3& pose);

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Pose3 _pose;
};

}  // namespace game::side_events
