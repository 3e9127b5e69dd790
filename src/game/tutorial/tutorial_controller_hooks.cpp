/*
 * Turns game events into tutorial progress: handlers mark steps as passed, close hints that an
 * event has made stale, and try the lessons that may now be due. The checks test their own
 * conditions, so a handler can also try lessons of a screen that is not showing. Where a handler
 * both passes a step and tries its follower, the pass comes first, because the follower asks for
 * it. Pending delays are shared by the whole controller, so a handler that cancels them does so
 * before it starts new ones.
 */
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/castle/locations/locations_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/steps.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::tutorial {

namespace {

// Lets the storage dialog open before the hand points into it.
constexpr float kStorageDialogDelay = 0.5f;
constexpr int kLockerLocationId = 2;

}  // namespace

// ---- Steps that are tried together. Of those that are due, the first to be tried shows.

void TutorialController::TryCastleSteps(float stickerDelay) {
  TryStartStep_1(_delay);
  TryStartStep_11(_delay);
  // The sticker check has its own delay because OnHideAllDialogs passes 0 to try it at once, while
  // the checks around it keep _delay.
  StickerTutorial(1, stickerDelay);
  ClickPlayToButtonTutorial(_delay);
}

// Each of these asks for the step before it to be passed and its own not. When the steps are
// passed in order, at most one is due, and the order of the calls does not matter.
void TutorialController::TryToolboxSteps() {
  TryStartStep_2(_delay);
  TryStartStep_3(_delay);
  TryStartStep_4(_delay);
}

void TutorialController::TryFirstBoardSteps() {
  TryToolboxSteps();
  TryStartStep_9(_delay);
  TryStartStep_10(_delay);
  // Steps 9 and 12 exclude each other: the first needs kTakeBasket unpassed, the second needs it
  // passed.
  TryStartStep_12(_delay);
}

void TutorialController::TryItemLessons() {
  TransitionToServingdishesTutorial(_delay);
  MergeAnvilPartsTutorial(_delay);
  UseAnvilTutorial(_delay);
  UseBattlepassFieldItemTutorial(_delay);
}

void TutorialController::TryHarvestBoardSteps() {
  MergeItemsSummerHarvestDialogTutorial(_delay);
  ClearingFieldSummerHarvestDialogTutorial(_delay);
  UseSummerHarvestBonusTutorial(_delay);
}

// The delay is a parameter because an opening storage dialog needs its own wait; the other callers
// pass _delay.
void TutorialController::TrySpecialTasks(float delay) {
  CompleteSpecialTask3(delay);
  CompleteSpecialTask5(delay);
  CompleteSpecialTask7(delay);
  CompleteSpecialTask8(delay);
  CompleteSpecialTask9(delay);
  CompleteSpecialTask11(delay);
}

// ---- The screens

void TutorialController::OnMainScreenReadyForInteraction() {
  TryCastleSteps(_delay);
}

void TutorialController::OnShowShowBottomHudInMainScreen() {
  TryStartStep_1(_delay);
  StickerTutorial(1, 0);
  ClickPlayToButtonTutorial(_delay);
}

void TutorialController::OnGameScreenReadyForInteraction() {
  // Must come before the checks. Step 2 asks for kFirstOpenGameBoard, so passing it later would
  // leave the toolbox lesson refused on the first visit until another event tried it again.
  PassTutorialStep(Step::kFirstOpenGameBoard);
  TryFirstBoardSteps();
  StorageTutorial(_delay);
  DailyTaskTutorial();
  TryItemLessons();
  TrySpecialTasks(_delay);
  EnergyX2Tutorial();
  // The order hint comes last. When its delay is over it also gives way to an overlay of another
  // step, so it fills the time in which no lesson is showing.
  TutorialCompleteTask(_delay);
}

void TutorialController::OnEventsScreenReadyForInteraction() {
  TakeFreeRewardInBattlePassTutorial(_delay);
  BuyGoldenPassChristmasTutorial(_delay);
}

void TutorialController::OnDisableMainScreen() {
  ForceHideOverlay();
}

void TutorialController::OnDisableGameScreen() {
  ForceHideOverlay();
}

void TutorialController::OnStartScrollScreens() {
  HideOverlay();
}

// ---- Dialogs

void TutorialController::OnShowDialog(ui::TypeDialog type) {
  using enum ui::TypeDialog;
  // The overlay is a dialog too, so without this return its own opening would hide it.
  if (type == Tutorial) return;
  // A hint for what lies under the new dialog no longer applies. It has to go before the dialog's
  // own lesson is tried, or that lesson would be the one hidden.
  HideOverlay();
  if (type == Storage) {
    StorageTutorial(0);
    // Special orders are tried again because TryHintAtItem can point at an item inside the storage
    // dialog once that is open.
    TrySpecialTasks(kStorageDialogDelay);
  } else if (type == Stickers) {
    StickerTutorial(2, 0);
  } else if (type == DailyTasks) {
    DailyTaskTutorial();
  } else if (type == SummerHarvest) {
    TransitionCasketToMainGameField(_delay);
  }
}

void TutorialController::OnHideDialog(ui::TypeDialog type) {
  // Closing the about dialog is treated like opening the harvest dialog, so the same hook runs.
  if (type == ui::TypeDialog::SummerHarvestAbout) OnOpenSummerHarvestDialog();
  // Closing the dialog before kDailyTask1 is passed leaves the second step open for a later visit.
  if (type == ui::TypeDialog::DailyTasks && CheckIfPassedTutorialStep(Step::kDailyTask1)) {
    PassTutorialStep(Step::kDailyTask2);
  }
}

void TutorialController::OnHideAllDialogs(ui::TypeDialog) {
  const Ref<shell::MainScene> scene = App().MainScene();
  // Dialogs can close while no location is loaded. The tests go from the scene inwards, since each
  // object is reached through the one before.
  if (!scene || !scene->LocationsController || !scene->LocationsController->CurrentLocation()) return;
  TryCastleSteps(0);
  StorageTutorial(_delay);
  EnergyX2Tutorial();
  DailyTaskTutorial();
  TryItemLessons();
  TrySpecialTasks(_delay);
  // Here the first board steps come after the item lessons and special orders, the reverse of
  // OnGameScreenReadyForInteraction, so the two hooks can favour different lessons when several
  // are due.
  TryFirstBoardSteps();
  TutorialCompleteTask(_delay);
  OnEventsScreenReadyForInteraction();
}

// ---- The castle

void TutorialController::OnStartLoadLocation() {
  ForceHideOverlay();
}

void TutorialController::OpenBuilderObject() {
  HideOverlay();
}

void TutorialController::OnCloseBuildingObject() {
  TryStartStep_11(0);
  // Tried at once, like step 11; the player's level decides which of the two can be due.
  StickerTutorial(1, 0);
  ClickPlayToButtonTutorial(_delay);
}

void TutorialController::OnStartBuildObject() {
  HideOverlay();
}

void TutorialController::OnAllActionAfterBuildLocationObjectComplete() {
  TryStartStep_11(_delay);
}

void TutorialController::OnGiveSticker() {
  PassTutorialStep(Step::kTakeFirstSticker);
}

// ---- The boards

void TutorialController::OnStartDragItem() {
  using namespace Step;
  // Pending delays are dropped only when one of these hints was closed. A drag that closes none of
  // them leaves the waiting checks running.
  if (TryHideTutorialDialogByNames({kMergeToolbox1, kMergeToolbox2, kMergeToolbox3, kMergeBasket, kStorage1,
                                    kSpawnOnSpawner, kCompletingTask, kTransitionToLampButterfly,
                                    kTransitionToServingdishes, kTransitionCasket, kHarvestBonus,
                                    kUseBattlepassFieldItem})) {
    CancelAllDelay();
  }
}

void TutorialController::OnEndDragItem() {
  // Must come first: it clears checks left from before the drop, and would also clear those
  // started below if it ran after them. The waits thus count from the end of the latest drag.
  CancelAllDelay();
  TryToolboxSteps();
  TryStartStep_12(_delay);
  TransitionToServingdishesTutorial(_delay);
  MergeAnvilPartsTutorial(_delay);
  TryHarvestBoardSteps();
  UseAnvilTutorial(_delay);
  UseBattlepassFieldItemTutorial(_delay);
  TrySpecialTasks(_delay);
  TutorialCompleteTask(_delay);
  TransitionCasketToMainGameField(_delay);
}

void TutorialController::OnStartMerge(const std::string& nameA, const std::string& nameB) {
  // A merge of two different names passes no step. The pass precedes the order hint below because
  // IsOrderHintDue asks for kMergeToolbox3, which this very merge may pass.
  if (nameA == nameB) PassMergeStep(nameA);
  TryHideTutorialDialogByNames({Step::kCompletingTask, Step::kMergeAnvilParts});
  TutorialCompleteTask(_delay);
  MergeAnvilPartsTutorial(_delay);
  TryHarvestBoardSteps();
}

void TutorialController::PassMergeStep(const std::string& itemName) {
  struct Lesson {
    std::string_view item;
    std::string_view step;
    // The check to try straight after the pass; null where no lesson follows directly.
    Check next = nullptr;
  };
  // A merge of two kToolbox1 passes kMergeToolbox1 and then tries step 3, which asks for that
  // pass. A merge of two kBasket passes kMergeBasket and tries nothing further.
  static constexpr Lesson kLessons[] = {
      {ItemName::kToolbox1, Step::kMergeToolbox1, &TutorialController::TryStartStep_3},
      {ItemName::kToolbox2, Step::kMergeToolbox2, &TutorialController::TryStartStep_4},
      {ItemName::kToolbox3, Step::kMergeToolbox3},
      {ItemName::kBasket, Step::kMergeBasket},
      {ItemName::kLastAnvilPart, Step::kMergeAnvilParts},
      {ItemName::kFirstHarvestItem, Step::kHarvestMerge},
  };
  for (const Lesson& lesson : kLessons) {
    // A lesson already passed is skipped, so later merges of the same item do not try its follower
    // again.
    if (lesson.item != itemName || CheckIfPassedTutorialStep(lesson.step)) continue;
    TryPassTutorialStep(lesson.step);
    if (lesson.next) (this->*lesson.next)(_delay);
  }
}

void TutorialController::OnSpawnItem(const std::string&) {
  HideStorageHintIfBoardIsFull();
  // Cancelling has to precede the calls below, which start new delays.
  if (TryHideTutorialDialogByNames({Step::kCompletingTask, Step::kTakeItemInAnvil})) CancelAllDelay();
  TutorialCompleteTask(_delay);
  TrySpecialTasks(_delay);
  TransitionCasketToMainGameField(_delay);
}

void TutorialController::OnSpawnerDefrost() {
  TrySpecialTasks(_delay);
}

void TutorialController::OnCreateItem() {
  // Once kStorage1 is passed, a new item no longer tries the storage lesson, though OnForgetItem
  // still can.
  if (!CheckIfPassedTutorialStep(Step::kStorage1)) StorageTutorial(_delay);
  TryHarvestBoardSteps();
}

void TutorialController::OnForgetItem() {
  const bool isStorageKnown = CheckIfPassedTutorialStep(Step::kStorage1) && CheckIfPassedTutorialStep(Step::kStorage2);
  // Until both storage steps are passed, the lesson depends on a full board. With kStorage1
  // passed, kStorage2 not, and one cell free, the storage hints are closed instead.
  if (isStorageKnown || !board::MainBoard().IsHaveEmptyCells()) {
    StorageTutorial(_delay);
  } else {
    TryHideTutorialDialogByNames({Step::kStorage1, Step::kStorage2});
  }
  TryHideTutorialDialogByNames({Step::kHarvestClearing, Step::kTransitionToServingdishes});
  // The lost item may have been part of the hinted move, so the order hint is compared with
  // current advice and stays if it still holds.
  TryUpdateCompleteTask();
}

void TutorialController::OnDefrostTransitionItem(const std::string& itemName) {
  if (itemName == ItemName::kTableLinen) TransitionToServingdishesTutorial(0);
}

void TutorialController::OnTransitionItem(const std::string& itemName) {
  if (itemName == ItemName::kCandles) TryPassTutorialStep(Step::kTransitionToLampButterfly);
  if (itemName == ItemName::kTableLinen) TryPassTutorialStep(Step::kTransitionToServingdishes);
}

void TutorialController::OnUseFactory() {
  TryPassTutorialStep(Step::kUseAnvil);
}

void TutorialController::OnUnlockLocker(int locationId) {
  if (locationId == kLockerLocationId) TryPassTutorialStep(Step::kLocker);
}

// ---- The event strip

void TutorialController::OnAttachedItemInBox(const std::string& itemName) {
  OnCreatedItemInBox(itemName);
}

void TutorialController::OnCreatedItemInBox(const std::string& itemName) {
  if (itemName == ItemName::kBasket) TryStartStep_9(_delay);
}

void TutorialController::OnAddItemInGameFieldFromBox(const std::string& itemName) {
  // Other items can only fill the board, which matters to the storage hint. A basket goes on to
  // pass kTakeBasket before step 12, which asks for that pass and for two baskets on the board.
  if (itemName != ItemName::kBasket) return HideStorageHintIfBoardIsFull();
  // A tap that comes while the hand is still fading in must end its hint too.
  TryPassTutorialStep(Step::kTakeBasket);
  TryStartStep_12(_delay);
}

void TutorialController::OnIncrementCountStartDailyTask() {
  DailyTaskTutorial();
}

}  // namespace game::tutorial
