/*
 * Decides when to show the hints of the timed events: the harvest board, the battle pass and the
 * dig. The harvest hints and the one for the pass's board item are forced over open dialogs, so
 * these checks look for another overlay themselves. The hints on the pass's page use the ordinary
 * queue. The dig hint is brought up to date by repeated calls, and the locker it points at is
 * remembered between them. Hooks pass or hide a step when the player does what it asks.
 */
#include "engine/ui/controls/button.h"
#include "game/board/generators/creation_hub.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/items/armor_locker.h"
#include "game/board/items/battlepass_field_item.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/battle_pass/page/battle_pass_event.h"
#include "game/events/events_screen.h"
#include "game/events/merge_activities/box_item.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/merge/merge_controller.h"
#include "game/merge/search_data.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_activity.h"
#include "game/side_events/dig/armor_dialog.h"
#include "game/side_events/dig/armor_game_field.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/steps.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

using namespace Situation;

namespace {

using board::TypeItem;

constexpr float kQueuedDelay = ui::DialogsController::kQueuedDelay;
constexpr std::string_view kHarvestGroup = "01_summer_harvest_main";
// Added to the sorting order of the dig's dialog: a dialog at 20 puts the hint at 1020.
constexpr int kOrderAboveArmorDialog = 1000;

// A forced step must not land on another hint, nor on the event's explanation.
bool IsViewClear() {
  return !Overlay() && !Dialogs().IsHaveDialog(ui::TypeDialog::SummerHarvestAbout);
}

// Null while the harvest dialog is not there, so callers have to test the result before they ask
// the field anything.
Ref<board::GameField> HarvestBoard() {
  const Ref<events::MergeActivityDialog> dialog = HarvestDialog();
  return dialog ? dialog->EventGameField() : nullptr;
}

Ref<board::Item> FirstOf(const board::Items& items) {
  return items.empty() ? nullptr : items.front();
}

Ref<events::BattlePass> ActivePass() {
  return events::BattlePassActivitiesController::Instance()->GetActiveBattlePass();
}

// Call it only once IsEventsScreenReady has held, as the main scene is used here without a test.
// The result is null when the current event is of another kind.
Ref<events::BattlePassEvent> PassPage() {
  return App().MainScene()->EventsScreen->CurrentEvent().As<events::BattlePassEvent>();
}

// The hint is for a player who has found nothing yet: board 0, at least one move left, pieces to
// find and none of them found. The first find ends it.
bool CheckNeedShowArmorDialogTutorial(Ref<side_events::ArmorDialog> dialog) {
  if (!dialog || dialog->WillBeHide() || dialog->IsBoardComplete()) return false;
  const auto& dig = side_events::ArmorActivitiesController::Instance()->dig;
  return dig && dig->boardId == 0 && dig->moveCount > 0 && !dig->armorItems.empty() &&
         dig->GetCountFoundArmorItems() == 0;
}

}  // namespace

// ---- The harvest

void TutorialController::OnOpenSummerHarvestDialog() {
  BoxItemsSummerHarvestDialogTutorial(_delay);
  TryHarvestBoardSteps();
}

void TutorialController::OnAddItemInGameField() {
  TryHarvestBoardSteps();
}

void TutorialController::OnClickCreationHub() {
  const Ref<board::GameField> field = HarvestBoard();
  // The bonus hint is offered only while there is an empty cell, so it goes when the field fills
  // up. The step is hidden but not passed, and can be offered again once there is room.
  if (field && !field->IsHaveEmptyCells()) TryHideTutorialDialogByNames({Step::kHarvestBonus});
}

void TutorialController::OnDecrementHealthCreationHub() {
  TryPassTutorialStep(Step::kHarvestBonus);
}

void TutorialController::TransitionItemToMainGameField() {
  // Moving an item while the hint is not showing leaves the step open, so the lesson can still
  // come later.
  if (IsShowing(Step::kTransitionCasket)) TryPassTutorialStep(Step::kTransitionCasket);
}

bool TutorialController::BoxItemsSummerHarvestDialogTutorial(float delay) {
  constexpr Check check = &TutorialController::BoxItemsSummerHarvestDialogTutorial;
  // Postpone stands last, so no timer is started for a step that is passed or a view that is
  // taken. When the timer ends the whole line is tested again with a delay of 0, and the code goes
  // on to the dialog.
  if (CheckIfPassedTutorialStep(Step::kHarvestBox) || !IsViewClear() || Postpone(delay, Again(check))) return false;
  const Ref<events::MergeActivityDialog> dialog = HarvestDialog();
  return dialog &&
         PresentAbove(Again(check, kQueuedDelay),
                      Playing(&TutorialDialog::BoxItemsSummerHarvestDialogTutorial, dialog->BoxItem()->Button()));
}

bool TutorialController::MergeItemsSummerHarvestDialogTutorial(float delay) {
  constexpr Check check = &TutorialController::MergeItemsSummerHarvestDialogTutorial;
  if (!CheckIfPassedTutorialStep(Step::kHarvestBox) || CheckIfPassedTutorialStep(Step::kHarvestMerge)) return false;
  // Here the view is tested after the wait, so an overlay that is open now does not keep the timer
  // from starting. It only matters if it is still there when the check runs again.
  if (Postpone(delay, Again(check)) || !IsViewClear()) return false;
  const Ref<board::GameField> field = HarvestBoard();
  if (!field || field->IsDragNow()) return false;
  // The search goes by the result: it asks for a merge that gives the second harvest item and
  // hints only if exactly two items were found for it.
  const auto result = merge::MergeController::Instance().GetItemSettings(kHarvestGroup, ItemName::kSecondHarvestItem);
  const auto found = field->SearchItem(result, {merge::SearchData::merge});
  return found && found->Items.size() == 2 &&
         PresentAbove(Again(check, kQueuedDelay),
                      Playing(&TutorialDialog::MergeSummerHarvestDialogTutorial, found->Items));
}

bool TutorialController::ClearingFieldSummerHarvestDialogTutorial(float delay) {
  constexpr Check check = &TutorialController::ClearingFieldSummerHarvestDialogTutorial;
  if (!IsViewClear() || Postpone(delay, Again(check))) return false;
  const Ref<board::GameField> field = HarvestBoard();
  // Due only when the player is stuck: no empty cell and nothing left to merge. With one free cell
  // or one possible merge there is no hint.
  if (!field || field->IsHaveEmptyCells() || !field->GetItemsAvailableForMerge(true, true).empty()) return false;
  // Only items of these types are pointed at as a way to gain room. If the field has none of them,
  // no hint is shown.
  const Ref<board::Item> removable =
      FirstOf(field->GetItems(std::vector{TypeItem::Star, TypeItem::Energy, TypeItem::Crystal, TypeItem::Casket}));
  return removable && PresentAbove(Again(check, kQueuedDelay),
                                   Playing(&TutorialDialog::DoubleClickByItem, removable, Step::kHarvestClearing));
}

bool TutorialController::UseSummerHarvestBonusTutorial(float delay) {
  constexpr Check check = &TutorialController::UseSummerHarvestBonusTutorial;
  if (!IsViewClear() || CheckIfPassedTutorialStep(Step::kHarvestBonus) || Postpone(delay, Again(check))) return false;
  const Ref<board::GameField> field = HarvestBoard();
  // The opposite of the clearing hint, which needs a full field, so the two are not due at the
  // same moment.
  if (!field || !field->IsHaveEmptyCells()) return false;
  const Ref<board::Item> hub = FirstOf(field->GetItems(ItemName::kHarvestBonus));
  return hub.Is<board::CreationHub>() &&
         PresentAbove(Again(check), Playing(&TutorialDialog::DoubleClickByItem, hub, Step::kHarvestBonus));
}

bool TutorialController::TransitionCasketToMainGameField(float delay) {
  constexpr Check check = &TutorialController::TransitionCasketToMainGameField;
  if (CheckIfPassedTutorialStep(Step::kTransitionCasket) || Postpone(delay, Again(check))) return false;
  const Ref<board::GameField> field = HarvestBoard();
  const Ref<board::Item> casket = field ? FirstOf(field->GetItems(std::vector{TypeItem::Casket})) : nullptr;
  // The overlay is looked at only after the wait and after a casket is found. Unlike the other
  // harvest hints, this one is not held back by the event's explanation dialog.
  return casket && !Overlay() &&
         PresentAbove(Again(check, kQueuedDelay), Playing(&TutorialDialog::TransitionCasketToMainGameField, casket));
}

// ---- Battle passes. Each pass remembers its own hints, so a new season shows them again.

bool TutorialController::UseBattlepassFieldItemTutorial(float delay) {
  constexpr Check check = &TutorialController::UseBattlepassFieldItemTutorial;
  // The scene is tested first because the main board is asked about dragging in the same line.
  if (!App().MainScene() || !IsViewClear() || board::MainBoard().IsDragNow()) return false;
  const Ref<events::BattlePass> pass = ActivePass();
  // What counts is the mark on the pass, not the saved step, which would stay passed for later
  // passes as well.
  if (!pass || pass->wasShownTutorialUseItem || Postpone(delay, Again(check))) return false;
  const Ref<board::Item> item = FirstOf(board::MainBoard().GetItems(pass->GetItemNameInGameFieldForTutorial()));
  return item.Is<board::BattlepassFieldItem>() &&
         PresentAbove(Again(check), Playing(&TutorialDialog::DoubleClickByItem, item, Step::kUseBattlepassFieldItem));
}

void TutorialController::OnUseBattlepassFieldItem(Ref<board::Item> item) {
  const Ref<events::BattlePass> pass = ActivePass();
  // Using an item of another group says nothing about this lesson and must not mark the pass.
  if (!pass || item->ItemSettings()->GetGroupName() != pass->GetItemGroupNameInGameFieldForTutorial()) return;
  pass->SetWsShownTutorialUseItem(true);
  TryPassTutorialStep(Step::kUseBattlepassFieldItem);
}

bool TutorialController::TakeFreeRewardInBattlePassTutorial(float delay) {
  constexpr Check check = &TutorialController::TakeFreeRewardInBattlePassTutorial;
  const Ref<events::BattlePass> pass = IsEventsScreenReady() ? ActivePass() : nullptr;
  // The wait comes before the page and button are looked up, so the button is the one available
  // when the hint opens. That is why Present is given 0 further down.
  if (!pass || pass->wasShownTutorialTakeFreeReward || Postpone(delay, Again(check))) return false;
  const Ref<events::BattlePassEvent> page = PassPage();
  const Ref<Button> button = page ? page->GetFirstAvailableReward() : nullptr;
  if (!button) return false;

  const auto point = [=](TutorialDialog& overlay) {
    // The hand scrolls with the reward, and is clipped with it.
    overlay.GetTutorialHand()->SetTag("Untagged");
    // The pass is marked through the action handed over here, and BuyGoldenPassChristmasTutorial
    // holds back until that mark is set.
    overlay.ClickByButton(button, "", {pass, [pass] { pass->SetWasShownTutorialTakeFreeReward(true); }});
  };
  return Present(0, check, Playing(point));
}

bool TutorialController::BuyGoldenPassChristmasTutorial(float delay) {
  constexpr Check check = &TutorialController::BuyGoldenPassChristmasTutorial;
  const Ref<events::BattlePass> pass = IsEventsScreenReady() ? ActivePass() : nullptr;
  // The two hints of the page come in a fixed order: the free reward first, then the golden pass.
  if (!pass || !pass->wasShownTutorialTakeFreeReward || pass->wasShownTutorialBuyGoldenPass) return false;
  if (Postpone(delay, Again(check))) return false;
  const Ref<events::BattlePassEvent> page = PassPage();
  const Ref<Button> button = page ? page->GetBuyGoldenPassButton() : nullptr;
  return button && Present(0, check, Playing(&TutorialDialog::ClickByButton, button, "", Action()));
}

// ---- The dig

void TutorialController::TryUpdateArmorDialogTutorial(Ref<side_events::ArmorDialog> armorDialog) {
  const Ref<board::ArmorLocker> locker = CheckNeedShowArmorDialogTutorial(armorDialog)
                                             ? armorDialog->ArmorGameField()->GetNextArmorTutorialLocker()
                                             : nullptr;
  // With no locker to point at, a hint left from an earlier call must go too.
  if (!locker) return HideArmorDialogTutorial();
  // Leaves an overlay of another step alone, and does not restart the hint if its locker is
  // unchanged. If the hint is on locker A and the next one is B, the code goes on and replaces it;
  // if the next is still A, it stops here.
  if (Overlay() && (!IsShowing(Step::kArmorFirstItem) || locker == _armorTutorialLocker)) return;
  // The old hint has to go at once, without a fade, because its successor opens in the same call.
  ForceHideOverlay();
  _armorTutorialLocker = locker;

  const int order = armorDialog->GetSortingOrder() + kOrderAboveArmorDialog;
  const OnCreated play = Playing(&TutorialDialog::ClickByItem, locker, Step::kArmorFirstItem);
  const auto raiseAndPlay = [order, play](Ref<TutorialDialog> overlay) {
    // The order is raised before the step starts playing, so the hint does not begin beneath the
    // dialog.
    if (overlay) overlay->SetSortingLayerAndOrder("OverDialogs", order);
    play(overlay);
  };
  OpenTutorialDialog(true, Unowned(raiseAndPlay), {});
}

void TutorialController::HideArmorDialogTutorial() {
  // Forgetting the locker matters: otherwise a later update that finds the same one could take it
  // for a hint that is still up, and show nothing.
  _armorTutorialLocker = nullptr;
  TryHideTutorialDialogByNames({Step::kArmorFirstItem});
}

}  // namespace game::tutorial
