/*
 * Decides when the first castle and board lessons may appear and opens an overlay for them. Each
 * check tests its conditions first, such as progress, level, flags and whether the screen is
 * ready. It then passes on its delay, a way to run itself again and the overlay operation to play.
 * Progress links the lessons: opening the board allows the first toolbox merge, and taking a
 * basket allows the basket merge. Nothing is hidden or opened before the conditions hold, so
 * callers can run the checks after many kinds of event.
 */
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/castle/locations/locations_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/build_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/steps.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

using namespace Situation;

bool TutorialController::TryStartStep_1(float delay) {
  // The flag is a second sign, besides the passed step, that the board has been opened; either one
  // rules this lesson out.
  if (CheckIfPassedTutorialStep(Step::kFirstOpenGameBoard) || Player().IsHaveFlag("firstOpenGameScreen")) return false;
  const bool isOpeningOver =
      Player().IsHaveFlag("personobjectcontent_1_1") && Player().IsHaveFlag("was_shown_cut_scene");
  return isOpeningOver && AreCastleButtonsReady() &&
         Present(delay, &TutorialController::TryStartStep_1, Playing(&TutorialDialog::PlayStep_1));
}

// With kMergeToolbox1 passed and kMergeToolbox2 not, step 3 is due. Step 2 is not, because its own
// merge is done, and step 4 is not, because it waits for kMergeToolbox2.
bool TutorialController::IsToolboxStepDue(std::string_view before, std::string_view step) const {
  return CheckIfPassedTutorialStep(before) && !CheckIfPassedTutorialStep(step) && IsBoardIdle();
}

bool TutorialController::TryStartStep_2(float delay) {
  return IsToolboxStepDue(Step::kFirstOpenGameBoard, Step::kMergeToolbox1) &&
         Present(delay, &TutorialController::TryStartStep_2, Playing(&TutorialDialog::PlayStep_2));
}

bool TutorialController::TryStartStep_3(float delay) {
  return IsToolboxStepDue(Step::kMergeToolbox1, Step::kMergeToolbox2) &&
         Present(delay, &TutorialController::TryStartStep_3, Playing(&TutorialDialog::PlayStep_3));
}

bool TutorialController::TryStartStep_4(float delay) {
  return IsToolboxStepDue(Step::kMergeToolbox2, Step::kMergeToolbox3) &&
         Present(delay, &TutorialController::TryStartStep_4, Playing(&TutorialDialog::PlayStep_4));
}

bool TutorialController::TryStartStep_9(float delay) {
  if (CheckIfPassedTutorialStep(Step::kTakeBasket) || !IsBoardReady()) return false;
  const Ref<orders::BoxController> box = Strip().BoxController();
  // The name alone is not enough: the lesson also waits until the box has an item object.
  return box->GetNameCurrentItemInBox() == ItemName::kBasket && box->BoxItem() &&
         PresentInstead(delay, &TutorialController::TryStartStep_9, Playing(&TutorialDialog::PlayStep_9));
}

bool TutorialController::TryStartStep_10(float delay) {
  if (CheckIfPassedTutorialStep(Step::kCollectedMaxCountStar) || !IsBoardReady()) return false;
  const Ref<orders::BuildItem> prompt = Strip().BuildController()->BuildItem();
  return prompt && prompt->MessagePanelShowNow() &&
         PresentInstead(delay, &TutorialController::TryStartStep_10, Playing(&TutorialDialog::PlayStep_10));
}

bool TutorialController::TryStartStep_11(float delay) {
  // Levels below NeedUserLevel belong to this lesson and the rest to StickerTutorial, so the two
  // are never due together.
  if (Player().GetUserLevel() >= NeedUserLevel || !IsCastleReady() || !Locations().CurrentLocation()) return false;
  if (Locations().GetLocationObjectsSettingsReadyForBuild().empty()) return false;
  // Only the undelayed call clears the overlay, so a current hint stays up while this lesson
  // waits.
  if (delay <= 0) HideOverlay();
  return Present(delay, &TutorialController::TryStartStep_11, Playing(&TutorialDialog::PlayStep_11));
}

bool TutorialController::TryStartStep_12(float delay) {
  if (!CheckIfPassedTutorialStep(Step::kTakeBasket) || CheckIfPassedTutorialStep(Step::kMergeBasket)) return false;
  // The player is free to store a basket, or to tap the box while the board is full, so a missing pair is no fault.
  if (!IsBoardIdle() || board::MainBoard().GetItems(ItemName::kBasket).size() < 2) return false;
  // Closes an order hint to make room, even if this lesson still has a delay to wait. It comes
  // after the conditions, so a refused check leaves the order hint alone.
  TryHideTutorialDialogByNames({Step::kCompletingTask});
  return Present(delay, &TutorialController::TryStartStep_12, Playing(&TutorialDialog::PlayStep_12));
}

bool TutorialController::StickerTutorial(int stage, float delay) {
  if (CheckIfPassedTutorialStep(Step::kTakeFirstSticker) || Player().GetUserLevel() < NeedUserLevel) return false;
  // One flag must be set and the other still unset, so the lesson is no longer offered once
  // another_person_1 is set.
  if (Player().IsHaveFlag("another_person_1") || !Player().IsHaveFlag("location_1_personobject_2")) return false;
  if (!AreCastleButtonsReady() || !Locations().CurrentLocation() || Locations().CheckHaveOpenedBuilderObjects()) {
    return false;
  }
  // The repeated call has a delay of 0 and tests everything above again, since flags, level and
  // castle state can change during the wait.
  if (Postpone(delay, {this, [=, this] { return StickerTutorial(stage, 0); }})) return false;
  // A sticker lesson that is up is left running instead of being opened again. One that is already
  // closing does not block a new one.
  if ((IsShowing(Step::kTakeFirstSticker) || IsShowing(Step::kTakeFirstSticker2)) && !Overlay()->WillBeHide()) {
    return false;
  }
  // The first argument is true only for stage 2 over an open dialog. The check to run again is
  // stage 1, whichever stage is opened now.
  OpenTutorialDialog(stage == 2 && Dialogs().IsAnyDialogOpen(),
                     Playing(stage == 1 ? &TutorialDialog::StickerTutorial_1 : &TutorialDialog::StickerTutorial_2),
                     {this, [this] { return StickerTutorial(1, 0); }});
  return true;
}

bool TutorialController::ClickPlayToButtonTutorial(float delay) {
  // No passed step is tested here, so this hint can come back until the level reaches
  // CompleteTaskBeforeFlag.
  return Player().GetUserLevel() < CompleteTaskBeforeFlag && Dialogs().GetCountDialogs() == 0 &&
         AreCastleButtonsReady() &&
         Present(delay, &TutorialController::ClickPlayToButtonTutorial,
                 Playing(&TutorialDialog::ClickPlayToButtonTutorial));
}

}  // namespace game::tutorial
