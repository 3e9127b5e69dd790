#pragma once

#include "game/prelude.h"

namespace game::board {
class BubbleItem;
class Cell;
}  // namespace game::board

namespace game::hud {

class InfoPanel;

// Placeholder: answers as when nothing is running.
class InfoPanelController : public Component {
 public:
  Ref<hud::InfoPanel> InfoPanel() const { return nullptr; }
  void SelectCell(Ref<board::Cell> /*cell*/) {}
  void SelectBubbleItem(Ref<board::BubbleItem> /*bubble*/) {}
};

}  // namespace game::hud
