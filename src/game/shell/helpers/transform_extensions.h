#pragma once

#include "engine/scene/node_ref.h"
#include "game/prelude.h"

namespace game::shell {

// Setters for one axis of an object's pose, which leave the other as it is.
namespace TransformExtensions {

void SetLocalPositionX(NodeRef node, float x);
void SetLocalPositionY(NodeRef node, float y);
void SetGlobalPositionX(NodeRef node, float x);
void SetGlobalPositionY(NodeRef node, float y);
void SetLocalScaleX(NodeRef node, float x);
void SetLocalScaleY(NodeRef node, float y);
void ResetLocalPosition(NodeRef node);
void ResetGlobalPosition(NodeRef node);

void SetEulerAnglesX(NodeRef node, float angle);
void SetEulerAnglesY(NodeRef node, float angle);
void SetEulerAnglesZ(NodeRef node, float angle);
void SetLocalEulerAnglesX(NodeRef node, float angle);
void SetLocalEulerAnglesY(NodeRef node, float angle);
void SetLocalEulerAnglesZ(NodeRef node, float angle);

// Among the direct children only.
Ref<SceneObject> GetChildByName(NodeRef node, std::string_view name);
void SetAsPenultimateSibling(NodeRef node);

inline Vec2 SizeDelta(NodeRef node) {
  return node->SizeDelta();
}
inline Vec2 SizeRect(NodeRef node) {
  return node->Size();
}

}  // namespace TransformExtensions

}  // namespace game::shell
