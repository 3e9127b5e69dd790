#pragma once

#include "game/prelude.h"
#include "game/ui/widgets/containers/resizable_container.h"

namespace engine {
class Text;
}

namespace game::ui {

// A background that follows the room that a text would like.
class TextSizeContainer : public ResizableContainer {
 public:
  static void Describe(Fields<TextSizeContainer>& fields);

 private:
  Vec2 MeasureContent() const override;

  Ref<Text> _label;
};

}  // namespace game::ui
