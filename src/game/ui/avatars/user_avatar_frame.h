#pragma once

#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace game::ui {

// The frame of an avatar, with the canvases that it draws in front of the person.
class UserAvatarFrame : public Component {
 public:
  static void Describe(Fields<UserAvatarFrame>& fields);

  void SetSortingLayerAndOrderFront(std::string_view layer, int order);
  void SetSortingLayerFront(std::string_view layer);
  // Each canvas goes one above the last.
  void SetSortingOrderFront(int order);

 private:
  std::vector<Ref<Canvas>> _canvasesInFront;
};

}  // namespace game::ui
