/*
 * Tests the pointer against an object and builds tweens of its scene angle; the test looks at
 * position alone, so whether a button is down is for the caller to check.
 */
#include "game/shell/helpers/game_object_extensions.h"

#include "engine/input/input.h"

namespace game::shell {

bool GameObjectExtensions::CheckMouseClickOnObject(NodeRef node) {
  const Vec2 half = node->SizeDelta() / 2;
  // The rectangle is centred on zero, so a size delta of (100, 40) reaches 50 sideways and 20 up
  // and down.
  return Rect{-half, half}.Contains(Input::PointerWorldPosition() - node->WorldPosition());
}

Tween GameObjectExtensions::RotationZ(NodeRef node, float from, float to, float time) {
  return Tween::Value(node, from, to, time, {node.Get(), &SceneObject::SetWorldAngle});
}

Tween GameObjectExtensions::RotationLocalEulerAnglesZ(NodeRef node, float from, float to, float time) {
  return RotationZ(node, from, to, time);
}

}  // namespace game::shell
