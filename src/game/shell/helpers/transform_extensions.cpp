/*
 * Reads a position, scale or set of angles, replaces one component and writes the whole value
 * back, in local or world space. Angles have three components, but z goes through a single-angle
 * setter of its own, without a read of the other two. The last two functions deal with the tree
 * instead: a search by name and a move among siblings. The node is used without a test, so it must
 * be present.
 */
#include "game/shell/helpers/transform_extensions.h"

namespace game::shell {

void TransformExtensions::SetLocalPositionX(NodeRef node, float x) {
  node->SetLocalPosition({x, node->LocalPosition().y});
}

void TransformExtensions::SetLocalPositionY(NodeRef node, float y) {
  node->SetLocalPosition({node->LocalPosition().x, y});
}

void TransformExtensions::SetGlobalPositionX(NodeRef node, float x) {
  node->SetWorldPosition({x, node->WorldPosition().y});
}

void TransformExtensions::SetGlobalPositionY(NodeRef node, float y) {
  node->SetWorldPosition({node->WorldPosition().x, y});
}

void TransformExtensions::SetLocalScaleX(NodeRef node, float x) {
  node->SetLocalScale({x, node->LocalScale().y});
}

void TransformExtensions::SetLocalScaleY(NodeRef node, float y) {
  node->SetLocalScale({node->LocalScale().x, y});
}

void TransformExtensions::ResetLocalPosition(NodeRef node) {
  node->SetLocalPosition(kZero);
}

void TransformExtensions::ResetGlobalPosition(NodeRef node) {
  node->SetWorldPosition(kZero);
}

void TransformExtensions::SetEulerAnglesX(NodeRef node, float angle) {
  node->SetWorldAngles({angle, node->WorldAngles().y, node->WorldAngles().z});
}

void TransformExtensions::SetEulerAnglesY(NodeRef node, float angle) {
  node->SetWorldAngles({node->WorldAngles().x, angle, node->WorldAngles().z});
}

void TransformExtensions::SetEulerAnglesZ(NodeRef node, float angle) {
  node->SetWorldAngle(angle);
}

void TransformExtensions::SetLocalEulerAnglesX(NodeRef node, float angle) {
  node->SetLocalAngles({angle, node->LocalAngles().y, node->LocalAngles().z});
}

void TransformExtensions::SetLocalEulerAnglesY(NodeRef node, float angle) {
  node->SetLocalAngles({node->LocalAngles().x, angle, node->LocalAngles().z});
}

void TransformExtensions::SetLocalEulerAnglesZ(NodeRef node, float angle) {
  node->SetLocalAngle(angle);
}

Ref<SceneObject> TransformExtensions::GetChildByName(NodeRef node, std::string_view name) {
  for (int i = 0; i < node->ChildCount(); ++i) {
    // The match is exact, and among children of the same name the first in sibling order wins.
    if (node->Child(i).Name() == name) return node->Child(i);
  }
  return nullptr;
}

void TransformExtensions::SetAsPenultimateSibling(NodeRef node) {
  // Going to the end first makes the result independent of the starting place: in A B C D, moving
  // B gives A C D B and then A C B D. The index must be read after this move.
  node->SetAsLastSibling();
  // An only child has index 0 and stays there, as there is no place before it.
  if (node->SiblingIndex() > 0) node->SetSiblingIndex(node->SiblingIndex() - 1);
}

}  // namespace game::shell
