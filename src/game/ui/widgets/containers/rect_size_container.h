#pragma once

#include "game/prelude.h"
#include "game/ui/widgets/containers/resizable_container.h"

namespace game::ui {

// A background that follows the size of a rectangle.
class RectSizeContainer : public ResizableContainer {
 public:
  static void Describe(Fields<RectSizeContainer>& fields);

 private:
  Vec2 MeasureContent() const override { return _rect->Size(); }

  Ref<SceneObject> _rect;
};

}  // namespace game::ui
