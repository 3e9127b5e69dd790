// The bot on the board screen: the house-keeping that comes before the orders.

#include "engine/ui/layout/layout.h"
#include "game/board/cell.h"
#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/chest.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/items/locker.h"
#include "game/board/settings/cover_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/devtools/bot/board_choices.h"
#include "game/devtools/bot/input_module.h"
#include "game/devtools/bot/order_needs.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/build_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/task_item.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/buttons/animated_button.h"

namespace game::devtools {
namespace {

using board::BoardScreen;
using board::MainBoard;
using board::TypeItem;

constexpr int kFewCrystals = 100;
constexpr int kCrystalsTopUp = 200;

// Seconds for the game to show the outcome.
constexpr float kTapWait = 0.6f;
constexpr float kSelectWait = 1;
constexpr float kLeaveWait = 1;
constexpr float kChestWait = 2;
constexpr float kBubblesWait = 4;
constexpr float kBrokenLockerWait = 5;
constexpr int kScrollFrames = 2;

bool CanChangeScreen() {
  return App().MainScene()->ScreensController->CheckAvailableChangeScreen(false);
}

}  // namespace

// The steps are tried in order and the first to return true ends the update, so what stands
// earlier holds up what stands later. True can also mean that a step is due but has to wait, as
// when TryGoToCastle cannot change the screen yet. The order plan is prepared only when none of
// them claims the update.
void GamePlayTestController::UpdateGamePlayInGameScreen() {
  if (TryTopUpEnergy() || TryTopUpCrystals() || TryRemoveBubbles() || TryCloseDialogs() || TryGoToCastle() ||
      TryOpenLocker() || TryTakeFromBox() || TryCollect() || TryOpenChests() || TryCompleteTask() ||
      TryMergeGenerators() || TryOrganizeGameField()) {
    return;
  }
  if (PrepareTaskPlan()) UpdateTaskActions();
}

// The limit itself still counts as few: at 100 crystals another 200 are asked for, at 101 nothing
// happens. There is no pause, as nothing is tapped.
bool GamePlayTestController::TryTopUpCrystals() {
  if (Player().countCrystals > kFewCrystals) return false;
  Player().IncrementCountCrystals(kCrystalsTopUp, true);
  return true;
}

bool GamePlayTestController::TryRemoveBubbles() {
  if (!BoardScreen().BubbleController()->IsHaveBubble()) return false;
  BoardScreen().BubbleController()->RemoveAllBubble();
  Pause(kBubblesWait);
  return true;
}

bool GamePlayTestController::TryGoToCastle() {
  if (!merge::GameHelper::CheckIfCollectedMaxCountStar()) return false;
  if (Locations().GetLocationObjectsSettingsReadyForBuild().empty()) return false;
  const NodeRef button = Strip().BuildController()->BuildItem();
  // The trip is due but cannot start yet. Returning true keeps the later steps from using the
  // board in the meantime, and the next update tries again.
  if (!CanChangeScreen() || !button) return true;

  // This runs some frames after it was prepared, so the conditions are tested again: a dialog may
  // have opened or the button may have gone. The layout is rebuilt before the rectangle is read,
  // because the strip has just been scrolled and an old position would send the click elsewhere.
  const auto press = [button] {
    if (!BoardScreen().IsEnable() || !BoardScreen().IsReadyForInteraction() || NeedCloseOtherDialogs()) return;
    if (!button->IsActiveInHierarchy() || !CanChangeScreen()) return;
    Layout::RebuildAllNow();
    InputModule::MouseLeftClick(button->WorldRect().Center());
  };
  Strip().FocusOnRectTransform(button);
  StartDelayAction(button, kScrollFrames, Unowned(press));
  Pause(kLeaveWait);
  return true;
}

// Lockers of other locations are passed over. The first one with a marker is clicked and ends the
// search, even if an earlier one lacked its marker. When lockers are due but none has a marker,
// the step still returns true and waits for the longer time, so the assertion is not repeated on
// every update.
bool GamePlayTestController::TryOpenLocker() {
  bool isDue = false;
  for (const auto& locker : MainBoard().GetItemsByType<board::Locker>(TypeItem::Locker)) {
    if (locker->LockerSettings()->LocationId() != Player().GetCurrentLocationId()) continue;
    if (const Ref<SceneObject> marker = FindObject(locker, "RemoveMarker")) {
      Click(marker);
      return true;
    }
    shell::Log::Assert(locker, "no control RemoveMarker");
    isDue = true;
  }
  if (isDue) Pause(kBrokenLockerWait);
  return isDue;
}

bool GamePlayTestController::TryTakeFromBox() {
  const Ref<orders::BoxController> box = Strip().BoxController();
  // With no empty cell the box is left alone, which gives the later steps a turn to free one.
  if (!box->IsHaveItems() || !box->BoxItem() || !MainBoard().IsHaveEmptyCells()) return false;
  Strip().FocusOnRectTransform(box->BoxItem());
  Click(box->BoxItem());
  Pause(kTapWait);
  return true;
}

bool GamePlayTestController::TryCollect() {
  // The order of the types is the order of collecting: a star on the board goes before energy, and
  // so on. One item is taken in a call, and the rest wait for later updates.
  for (const TypeItem type : {TypeItem::Star, TypeItem::Energy, TypeItem::Crystal, TypeItem::BattlepassFieldItem}) {
    const Items items = MainBoard().GetItems(std::vector{type});
    if (items.empty()) continue;
    DoubleClick(items.front());
    Pause(kTapWait);
    return true;
  }
  return false;
}

// One chest is handled in a call, in three stages: finish one that is opening, open a closed one,
// then empty an open one. The last stage is reached only when no chest is opening or closed, so
// the front one is known to be open. It also needs an empty cell; without one the step returns
// false and lets the others run.
bool GamePlayTestController::TryOpenChests() {
  const auto chests = MainBoard().GetItemsByType<board::Chest>(TypeItem::Chest);
  const auto opening = std::ranges::find_if(chests, [](const auto& chest) { return chest->CheckOpeningState(); });
  const auto closed = std::ranges::find_if(chests, [](const auto& chest) { return !chest->GetOpen(); });
  // This goes before the closed chests, so that no other is opened while one is under way.
  if (opening != chests.end()) {
    ClickWithPanelButton(*opening, "CrystalsButton", kSelectWait);
  } else if (closed != chests.end()) {
    (*closed)->Open();
  } else if (!chests.empty() && MainBoard().IsHaveEmptyCells()) {
    DoubleClick(chests.front());
  } else {
    return false;
  }
  Pause(kChestWait);
  return true;
}

bool GamePlayTestController::TryCompleteTask() {
  for (const Ref<orders::TaskItem>& task : GetActiveTasks()) {
    if (!task->TaskData()->IsAvailableToComplete()) continue;
    // The strip is moved to the task before the click, since a click outside the game's view would
    // be dropped.
    Strip().FocusOnRectTransform(task);
    Click(task->CompleteButton());
    Pause(kTapWait);
    return true;
  }
  return false;
}

bool GamePlayTestController::TryMergeGenerators() {
  const Items pair = GetSpawnerOrFactoryPairToMerge();
  if (pair.empty()) return false;
  // The lambda holds the pair by reference, so it has to run before this method returns.
  TrackTaskAction("Сборка спавнера или фабрики до выбора задания", [&] { MergeItems(pair); });
  return true;
}

bool GamePlayTestController::TryOrganizeGameField() {
  // Tidying takes turns with the orders. A call that makes a move sets the flag; the next one
  // clears it and returns false, so the update can go on to the plan; the one after may move
  // again. Without the flag a long series of moves would keep the orders waiting.
  if (std::exchange(_skipFieldOrganizationOnce, false)) return false;
  const std::optional<OrganizingMove> move = GetOrganizingMove();
  if (!move) return false;
  Drag(move->item, move->cell->GetDummy());
  Pause(kTapWait);
  _skipFieldOrganizationOnce = true;
  return true;
}

}  // namespace game::devtools
