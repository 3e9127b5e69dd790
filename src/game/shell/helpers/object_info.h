#pragma once

#include "game/prelude.h"

namespace game::shell {

// An aid to inspection: copies its object's pose and size into fields every frame, where they can be watched while the
// game runs. Nothing in the game reads them.
class ObjectInfo : public Component {
 public:
  static void Describe(Fields<ObjectInfo>& fields);

  Vec2 _globalPosition;
  Vec2 _localPosition;
  Vec2 _losyScale;
  Vec2 _sizeDelta;
  Vec2 _rectSize;
  Vec2 _anchoredPosition;

 private:
  void Tick() override;
};

}  // namespace game::shell
