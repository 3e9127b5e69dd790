#include "game/side_events/journey/die_view.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

namespace game::side_events {
namespace {

// The camera stands at (0, 7, -9).
constexpr Vec3 kLookAt{0, 1.1f, 0};
constexpr Vec3 kCameraForward{0, -0.5483f, 0.8363f};
constexpr Vec3 kCameraUp{0, 0.8363f, 0.5483f};
constexpr float kViewSize = 6.4f;

// The light comes from above, so that the face that counts is the bright one.
constexpr Vec3 kToLight{-0.25f, 0.97f, 0};
constexpr Color kShade{0.72f, 0.64f, 0.58f, 1};

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

REGISTER_CLASS(DieView);

Vec2 DieView::Project(Vec3 point) const {
  const Vec3 offset = point - kLookAt;
  return Vec2{offset.x, Dot(offset, kCameraUp)} / kViewSize * Node().Size();
}

void DieView::SetPose(const Pose3& pose) {
  _pose = pose;
  SetMeshDirty();
}

// A cube is convex, so the faces that are turned to the camera never overlap and need no sorting.
void DieView::BuildMesh(Mesh& mesh) {
  Image::BuildMesh(mesh);
  if (mesh.Quads().empty()) return;
  const Quad row = mesh.Quads().front();
  const Vec2 uvOrigin = row.corners[0].uv;
  const Vec2 uvFace = (row.corners[2].uv - uvOrigin) / Vec2{static_cast<float>(FaceNormals.size()), 1};
  mesh.Quads().clear();

  for (size_t face = 0; face < FaceNormals.size(); ++face) {
    const Vec3 own = FaceNormals[face];
    const Vec3 normal = _pose.rotation.Rotate(own);
    if (Dot(normal, kCameraForward) >= 0) continue;
    const Vec3 along = _pose.rotation.Rotate({own.y, own.z, own.x});
    const Vec3 across = Cross(normal, along);
    const Color color = Lerp(kShade, Color{}, Dot(normal, kToLight)) * GetColor();

    Quad& quad = mesh.Quads().emplace_back(row);
    for (size_t i = 0; i < kCorners.size(); ++i) {
      const Vec2 at = kCorners[i];
      const Vec3 point = _pose.position + normal * 0.5f + along * (at.x - 0.5f) + across * (at.y - 0.5f);
      quad.corners[i] = {Project(point), uvOrigin + uvFace * (at + Vec2{static_cast<float>(face), 0}), color};
    }
  }
}

}  // namespace game::side_events
