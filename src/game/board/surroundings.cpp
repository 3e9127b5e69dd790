#include "game/board/surroundings.h"

#include "game/board/generators/bubble_item.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "@MainScreenInterface"
#include "@CrystalsPanel"
#include "@StarPanel"
#include "@EnergyPanel"
#include "@GameScreenInterface"
#include "@InfoPanelController"
#include "@InfoPanel"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"


namespace game::board {

namespace {

template <class Panel>
Surroundings::FlightTarget TargetIn(const Panel& panel, Ref<SceneObject> anchor) { return {anchor, panel.GetSortingLayer(), panel.GetSortingOrder()}; }

Ref<hud::InfoPanelController> InfoPanels() { return BoardScreen().GameScreenInterface->InfoPanelController(); }

}  // namespace

Ref<GameField> Surroundings::MainBoard() { return BoardScreen().MainGameField; }

bool Surroundings::IsBoardScreenShown() { return BoardScreen().IsEnable(); }

bool Surroundings::IsCarouselScrolling() { return App().MainScene()->ScreensController->ScrollNow(); }

void Surroundings::RefreshOrders() {
  if (const Ref<orders::TasksController> tasks = Strip().TasksController()) tasks->UpdateCompletedAndSortingTaskItems(true);
}

void Surroundings::ShowBubbleInInfoPanel(Ref<IDraggedItem> bubble) {
  if (InfoPanels()) InfoPanels()->SelectBubbleItem(bubble.As<BubbleItem>());
}

void Surroundings::BlinkInfoPanel(float delay) {
  if (InfoPanels() && InfoPanels()->InfoPanel()) InfoPanels()->InfoPanel()->PlayBlinkHeaderThree(delay);
}

Surroundings::FlightTarget Surroundings::CrystalCounter() {
  const auto panel = CastleHud().CrystalPanel();
  return TargetIn(*panel, panel->CrystalDummy());
}

Surroundings::FlightTarget Surroundings::EnergyCounter() {
  const auto panel = BoardScreen().GameScreenInterface->EnergyPanel();
  return TargetIn(*panel, panel->EnergyDummy());
}

Surroundings::FlightTarget Surroundings::StarCounter() {
  const auto panel = CastleHud().StarPanel();
  return TargetIn(*panel, panel->StarDummy());
}

}  // namespace game::board
