#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node_ref.h"
#include "game/prelude.h"

namespace game::shell {

// Shortcuts for a scene object. Those for its pose and rectangle are in TransformExtensions and
// RectTransformExtensions.
namespace GameObjectExtensions {

inline void SetAnchoredMin(NodeRef node, Vec2 min) {
  node->SetAnchors(min, node->AnchorMax());
}
inline void SetAnchoredMax(NodeRef node, Vec2 max) {
  node->SetAnchors(node->AnchorMin(), max);
}

// Whether the pointer is within half the size delta of the object's position. Scale is not counted.
bool CheckMouseClickOnObject(NodeRef node);

// Both turn the angle in the scene, whatever the parent does.
Tween RotationZ(NodeRef node, float from, float to, float time);
Tween RotationLocalEulerAnglesZ(NodeRef node, float from, float to, float time);

}  // namespace GameObjectExtensions

}  // namespace game::shell
