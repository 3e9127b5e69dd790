/*
 * Answers each request by looking up the screens, panels and controllers anew, and keeps nothing
 * between calls. The three counters share one template that asks a panel for its landing anchor
 * and its sorting, and both info panel calls go through one lookup.
 */
#include "game/board/surroundings.h"

#include "game/board/generators/bubble_item.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/castle/interface/crystals_panel.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/interface/star_panel.h"
#include "game/hud/energy_panel.h"
#include "game/hud/game_screen_interface.h"
#include "game/hud/info/info_panel.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"

namespace game::board {

namespace {

template <class Panel>
Surroundings::FlightTarget TargetIn(Ref<Panel> panel, auto anchor) {
  // `anchor` is a pointer to a member function, such as `&hud::EnergyPanel::EnergyDummy`, and is
  // called on the panel, which must therefore exist. The layer is copied into a string, so the
  // target describes the panel as it was at the call.
  return {(*panel.*anchor)(), panel->GetSortingLayer(), panel->GetSortingOrder()};
}

Ref<hud::InfoPanelController> InfoPanels() {
  return BoardScreen().GameScreenInterface->InfoPanelController();
}

}  // namespace

Ref<GameField> Surroundings::MainBoard() {
  return BoardScreen().MainGameField;
}

bool Surroundings::IsBoardScreenShown() {
  return BoardScreen().IsEnable();
}

bool Surroundings::IsCarouselScrolling() {
  return App().MainScene()->ScreensController->ScrollNow();
}

void Surroundings::RefreshOrders() {
  // Without a tasks controller the request is dropped.
  if (const Ref<orders::TasksController> tasks = Strip().TasksController())
    tasks->UpdateCompletedAndSortingTaskItems(true);
}

void Surroundings::ShowBubbleInInfoPanel(Ref<IDraggedItem> bubble) {
  InfoPanels()->SelectBubbleItem(bubble.As<BubbleItem>());
}

void Surroundings::BlinkInfoPanel(float delay) {
  // The blink is skipped when the controller has no panel to show it on.
  if (const auto panel = InfoPanels()->InfoPanel()) panel->PlayBlinkHeaderThree(delay);
}

Surroundings::FlightTarget Surroundings::CrystalCounter() {
  return TargetIn(CastleHud().CrystalsPanel(), &castle::CrystalsPanel::CrystalDummy);
}

Surroundings::FlightTarget Surroundings::EnergyCounter() {
  return TargetIn(BoardScreen().GameScreenInterface->EnergyPanel(), &hud::EnergyPanel::EnergyDummy);
}

Surroundings::FlightTarget Surroundings::StarCounter() {
  return TargetIn(CastleHud().StarPanel(), &castle::StarPanel::StarDummy);
}

}  // namespace game::board
