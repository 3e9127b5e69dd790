/*
 * Derives an object's size, position, scale and angles from its parent's and its own, and sets
 * them from world values by undoing the parent's part. Setters store a value and either mark the
 * world matrix stale down the subtree or call RefreshRect, which also hands a new size on to the
 * children. RefreshWorld then rebuilds the matrix on top of the parent's and clears the mark.
 */
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Exact at the angles that are used as mirrors.
float Cosine(float degrees) {
  return degrees == 0 ? 1 : degrees == 180 ? -1 : std::cos(degrees * kRadiansPerDegree);
}

// Under a half turn about one flat axis, turns within the screen run the other way.
float TurnSense(Vec3 angles) {
  return (Cosine(angles.x) < 0) == (Cosine(angles.y) < 0) ? 1.f : -1.f;
}

}  // namespace

Vec2 SceneObject::AnchorSpan() const {
  return _parent ? _parent->_size * (_anchorMax - _anchorMin) : kZero;
}

Vec2 SceneObject::AnchorPoint() const {
  if (!_parent) return kZero;
  // Measured from the parent's pivot: with a parent 200 wide and pivoted at 0.5, anchors 0 and 1
  // and an own pivot of 0.25 give 200 * (0.25 - 0.5) = -50.
  return _parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  // RefreshRect stops early when the size is unchanged, as when both anchors move together, yet
  // the object has moved.
  InvalidateWorld();
  RefreshRect();
}

void SceneObject::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) RefreshRect(true);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_anchoredPosition, position) != position) InvalidateWorld();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  RefreshRect();
}

void SceneObject::RefreshRect(bool hasPivotMoved) {
  const Vec2 size = AnchorSpan() + _sizeDelta;
  if (std::exchange(_size, size) == size && !hasPivotMoved) return;
  InvalidateWorld();
  // Children read the new _size through AnchorSpan, so it has to be stored before this loop.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
  Notify(&Component::WhenResized);
  NotifyParent();
}

void SceneObject::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) == scale) return;
  InvalidateWorld();
  NotifyParent();
}

Vec2 SceneObject::WorldScale() const {
  return _parent ? _parent->WorldScale() * _scale : _scale;
}

void SceneObject::SetLocalAngles(Vec3 angles) {
  angles = {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
  if (std::exchange(_angles, angles) != angles) InvalidateWorld();
}

Vec3 SceneObject::WorldAngles() const {
  if (!_parent) return _angles;
  const Vec3 outer = _parent->WorldAngles();
  const float ownTurn = _parent->WorldScale().x * _parent->WorldScale().y < 0 ? -_angles.z : _angles.z;
  return {NormalizeAngle(outer.x + _angles.x), NormalizeAngle(outer.y + _angles.y),
          NormalizeAngle(outer.z * TurnSense(_angles) + ownTurn)};
}

void SceneObject::SetWorldAngles(Vec3 angles) {
  const Vec3 outer = _parent ? _parent->WorldAngles() : Vec3{};
  const Vec2 outerScale = _parent ? _parent->WorldScale() : kOne;
  Vec3 local{NormalizeAngle(angles.x - outer.x), NormalizeAngle(angles.y - outer.y), 0};
  // Inverts the sum in WorldAngles, so x and y must be known first for TurnSense. With a parent
  // turned by 30 and mirrored once, a world angle of 90 needs (90 - 30) * -1 = -60.
  local.z = (angles.z - outer.z * TurnSense(local)) * (outerScale.x * outerScale.y < 0 ? -1.f : 1.f);
  SetLocalAngles(local);
}

void SceneObject::SetWorldAngle(float degrees) {
  const Vec3 angles = WorldAngles();
  SetWorldAngles({angles.x, angles.y, degrees});
}

void SceneObject::TakePose(const Pose& pose) {
  const Vec2 parentScale = _parent ? _parent->WorldScale() : kOne;
  for (const int axis : {0, 1}) {
    // An axis the parent has flattened to zero cannot be divided by, so it keeps its own scale.
    if (parentScale[axis] != 0) _scale[axis] = pose.scale[axis] / parentScale[axis];
  }
  _sizeDelta = pose.size - AnchorSpan();
  InvalidateWorld();
  SetWorldAngles(pose.angles);
  SetWorldPosition(pose.position);
}

// A fresh matrix implies fresh ancestors, so a stale object's subtree is stale already.
void SceneObject::InvalidateWorld() {
  if (std::exchange(_isWorldStale, true)) return;
  for (const auto& child : _children) child->InvalidateWorld();
}

const Affine& SceneObject::RefreshWorld() const {
  const float cos = Cosine(_angles.z);
  const float sin = _angles.z == 0 || _angles.z == 180 ? 0 : std::sin(_angles.z * kRadiansPerDegree);
  // The axes cross over: a turn about y narrows the width and one about x the height. At y = 180
  // the x factor is exactly -1, a plain mirror.
  const Vec2 flattening{Cosine(_angles.y), Cosine(_angles.x)};
  const Affine local{Vec2{cos, sin} * _scale.x * flattening, Vec2{-sin, cos} * _scale.y * flattening, LocalPosition()};
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _isWorldStale = false;
  return _world;
}

}  // namespace engine
