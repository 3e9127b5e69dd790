#pragma once

#include "game/prelude.h"

namespace game::board {

class GameField;
class IDraggedItem;

// What boards and items ask of the screens around them, gathered here so that they need not know those classes.
namespace Surroundings {

// Where flying icons land, and the drawing order there.
struct FlightTarget {
  Ref<SceneObject> anchor;
  std::string layer = "OverField";
  int order = 0;
};

Ref<GameField> MainBoard();
bool IsBoardScreenShown();
bool IsCarouselScrolling();

// Has the orders look again at what lies on the main board.
void RefreshOrders();

void ShowBubbleInInfoPanel(Ref<IDraggedItem> bubble);
void BlinkInfoPanel(float delay);

FlightTarget CrystalCounter();
FlightTarget EnergyCounter();
FlightTarget StarCounter();

}  // namespace Surroundings

}  // namespace game::board
