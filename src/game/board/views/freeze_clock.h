#pragma once

#include "game/board/views/item_add_on.h"

namespace game::board {

// The ticking clock on an item that has to wait. Its dial shows the share of the time that is left.
class FreezeClock : public ItemAddOn {
 public:
  static void Describe(Fields<FreezeClock>& fields);

  void SetFade(float value);

 private:
  void WhenCreated() override;
  SceneObject& ScaledPart() const override { return *_root; }
  void RotateArrow();

  Ref<SceneObject> _arrow;
  Ref<Image> _fade;
};

}  // namespace game::board
