#pragma once

#include "game/prelude.h"

namespace game::board {
class BubbleItem;
}

namespace game::hud {

class InfoPanel;

// Placeholder: answers as when nothing is running.
class InfoPanelController : public Component {
 public:
  Ref<hud::InfoPanel> InfoPanel() const { return nullptr; }
  void SelectBubbleItem(Ref<board::BubbleItem> /*bubble*/) {}
};

}  // namespace game::hud
