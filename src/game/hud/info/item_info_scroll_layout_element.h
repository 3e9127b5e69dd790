#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_source.h"
#include "game/prelude.h"

namespace game::hud {

// Lets a scroll view grow with its content, so that it scrolls only beyond a greatest height.
class ItemInfoScrollLayoutElement : public Component, public LayoutSource {
 public:
  static void Describe(Fields<ItemInfoScrollLayoutElement>& fields);

  LayoutSizes MeasureLayout(Axis axis) const override;
  int LayoutPriority() const override { return 1; }

 private:
  Ref<SceneObject> _content;
  float _maxHeight = 1736;
};

}  // namespace game::hud
