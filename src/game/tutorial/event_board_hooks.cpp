/*
 * Subscribes small handlers to a board's events, each of which passes its event to the tutorial,
 * cut down to names or to the bare fact.
 */
#include "game/tutorial/event_board_hooks.h"

#include "game/board/game_field.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::tutorial {
namespace {

using board::Item;

TutorialController& Tutorial() {
  return App().TutorialController();
}

}  // namespace

// The handlers capture nothing and ask the application for the tutorial at each event, so no
// reference to it is kept. Nothing here looks for earlier subscriptions, so call this once for
// each board.
void WatchEventBoard(board::GameField& field) {
  field.OnCreateItem.Add([](Ref<board::ItemSettings>) { Tutorial().OnCreateItem(); });
  field.OnSpawnItem.Add([](Ref<Item> item) { Tutorial().OnSpawnItem(item->ItemSettings()->GetItemName()); });
  field.OnForgetItem.Add([](Ref<board::ItemSettings>) { Tutorial().OnForgetItem(); });
  field.OnStartMerge.Add([](Ref<Item> a, Ref<Item> b) { Tutorial().OnStartMerge(a->GetName(), b->GetName()); });
  field.OnAddItem.Add([](Ref<Item>) { Tutorial().OnAddItemInGameField(); });
  field.OnStartDragItem.Add([] { Tutorial().OnStartDragItem(); });
  field.OnEndDragItem.Add([] { Tutorial().OnEndDragItem(); });
}

}  // namespace game::tutorial
