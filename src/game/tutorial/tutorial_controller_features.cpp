/*
 * Checks and shows the lessons about features of the main board: double energy, storage, daily
 * tasks, table linen and the anvil. Each check first looks at the board, the saved steps and what
 * the orders ask for, then opens the overlay or arranges a later run. The storage lesson has three
 * parts, chosen anew on each call from the saved steps and the open dialogs. It relies on a search
 * for a chip that can be spared, which tries three rules in turn.
 */
#include <algorithm>

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/items/chip.h"
#include "game/board/settings/factory_settings.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/user.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/steps.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

using namespace Situation;

namespace {

using board::Item;
using board::Items;
using board::ItemSettingsList;
using board::MainBoard;
namespace GameHelper = merge::GameHelper;

constexpr int kStorageLessonLevel = 105;
// The highest number in the names of the anvil's parts, not how many parts a merge takes, which is
// two.
constexpr int kCountAnvilParts = 3;
constexpr std::string_view kDishesGroup = "01_dishes";
constexpr std::string_view kWeaponGroup = "01_weapon";

// Gives a chip from a merge group that no order needs at all. With no needed items every group
// qualifies, and the first chip of the first group is taken.
Ref<Item> TryToFindNotUsedGroups(const Items& candidates, const ItemSettingsList& needed) {
  const auto neededGroups = GameHelper::GroupByMergeGroup(needed);
  for (const auto& [group, items] : GameHelper::GroupByMergeGroup(candidates)) {
    if (!neededGroups.contains(group)) return items.front();
  }
  return nullptr;
}

Ref<Item> TryToFindItemsAboveTheLevel(const Items& candidates, const ItemSettingsList& needed) {
  merge::MergeController& catalogue = merge::MergeController::Instance();
  const auto neededGroups = GameHelper::GroupByMergeGroup(needed);
  for (const Ref<Item>& item : candidates) {
    const ItemSettingsList* kin = neededGroups.Find(item->ItemSettings()->GetGroupName());
    const int level = catalogue.GetMergeLevel(item->ItemSettings());
    // The chip must stand above everything needed from its group. If levels 2 and 3 are asked for,
    // a chip of level 4 is spare, while one of level 3 is not. A group that nobody needs is left
    // to the search before this one.
    if (kin && std::ranges::all_of(*kin, [&](const auto& each) { return catalogue.GetMergeLevel(each) < level; })) {
      return item;
    }
  }
  return nullptr;
}

Ref<Item> TryToFindAnExcessSubject(const Items& candidates, const ItemSettingsList& needed) {
  const auto neededNames = GameHelper::GroupByItemName(needed);
  for (const auto& [name, items] : GameHelper::GroupByItemName(candidates)) {
    const ItemSettingsList* requests = neededNames.Find(name);
    // Counts by exact name: three chips against two requests leave one to spare, two against two
    // leave none.
    if (requests && items.size() > requests->size()) return items.front();
  }
  return nullptr;
}

Items FindAnvilParts() {
  // Goes from the top down, so a pair of 03_anvil is preferred to a pair of 02_anvil, being nearer
  // to the finished anvil. A single part of a level is passed over.
  for (int level = kCountAnvilParts; level > 0; --level) {
    const Items parts = MainBoard().GetItems("0" + std::to_string(level) + "_anvil");
    if (parts.size() >= 2) return {parts[0], parts[1]};
  }
  return {};
}

Items FindInputAndAnvil() {
  const Items anvils = MainBoard().GetItems(ItemName::kAnvil);
  const auto factory = anvils.empty() ? nullptr : anvils.front()->ItemSettings().As<board::FactorySettings>();
  if (!factory) return {};
  // One input on the board is enough, and the first in the factory's own order wins. The input
  // stands before the anvil in the pair, and an empty result means there is nothing to show yet.
  for (const Ref<board::ItemSettings>& settings : factory->GetInputItemsSettings()) {
    const Items inputs = MainBoard().GetItems(settings);
    if (!inputs.empty()) return {inputs.front(), anvils.front()};
  }
  return {};
}

}  // namespace

bool TutorialController::EnergyX2Tutorial() {
  if (!IsBoardReady() || !Player().IsHaveFlag("enable_x2") || CheckIfPassedTutorialStep(Step::kEnergyX2)) return false;
  // The method itself is handed over for the queue, so its conditions are tested again when its
  // turn comes. True can therefore mean queued as well as shown.
  OpenTutorialDialog(false, Playing(&TutorialDialog::EnergyX2), {this, &TutorialController::EnergyX2Tutorial});
  return true;
}

void TutorialController::StorageTutorial(float delay) {
  if (!IsBoardReady() || Player().GetUserLevel() < kStorageLessonLevel) return;
  const bool hasStored = CheckIfPassedTutorialStep(Step::kStorage1);
  // The first part needs a full board and a chip that can be spared. The second, after something
  // was stored, needs an empty cell instead. A player who stored a chip but has no free cell sees
  // nothing for now.
  const bool isDue = hasStored ? !CheckIfPassedTutorialStep(Step::kStorage2) && MainBoard().IsHaveEmptyCells()
                               : !MainBoard().IsHaveEmptyCells() && GetItemForStorageTutorial();
  if (!isDue) return;
  // Runs the method from the start after the wait, since by then the board may have filled up or
  // been cleared.
  if (delay > 0) return MakeWithDelay(delay, {this, [this] { StorageTutorial(0); }});

  if (!hasStored) {
    OpenTutorialDialog(false, Playing(&TutorialDialog::StorageTutorial_1), {});
  } else if (!Dialogs().IsHaveDialog(ui::TypeDialog::Storage)) {
    OpenTutorialDialog(false, Playing(&TutorialDialog::StorageTutorial_2), {});
  } else {
    // The storage dialog itself counts as open, so an unforced step would be dropped. Once the
    // third part is showing, that is just what is wanted: without force and without a queue, a
    // second call opens nothing.
    OpenTutorialDialog(!IsShowing(Step::kStorage3), Playing(&TutorialDialog::StorageTutorial_3), {});
  }
}

void TutorialController::OnAddItemInStorage() {
  if (CheckIfPassedTutorialStep(Step::kStorage1)) return;
  TryPassTutorialStep(Step::kStorage1);
  // An overlay on screen is taken to mean that the lesson is under way, so it goes on to its next
  // part after the usual pause.
  if (Overlay()) {
    TryHideTutorialDialogByNames({Step::kStorage1, Step::kStorage2});
    StorageTutorial(_delay);
  } else {
    // Whoever found the storage unaided needs no more of the lesson.
    PassTutorialStep(Step::kStorage2);
    PassTutorialStep(Step::kStorage3);
  }
}

void TutorialController::HideStorageHintIfBoardIsFull() {
  // The second part is offered only with an empty cell. Hiding does not pass it, so it can return
  // when there is room.
  if (IsShowing(Step::kStorage2) && !MainBoard().IsHaveEmptyCells()) HideOverlay();
}

Ref<Item> TutorialController::GetItemForStorageTutorial() {
  const ItemSettingsList needed = Strip().TasksController()->GetAllSubTaskItemSettings(true, true);
  const Items chips = GameHelper::FilterItemsByType(MainBoard().GetAllItemsAvailableForDrag(), {board::TypeItem::Chip});
  // The order runs from the chip missed least: one of an unneeded group, then one above the needed
  // levels, then a surplus one. If none is found the result is null and the storage lesson does
  // not begin.
  for (const auto find : {TryToFindNotUsedGroups, TryToFindItemsAboveTheLevel, TryToFindAnExcessSubject}) {
    if (const Ref<Item> item = find(chips, needed)) return item;
  }
  return nullptr;
}

void TutorialController::DailyTaskTutorial() {
  if (!IsBoardReady()) return;
  const hud::DailyTasks& tasks = Player().DailyTasks();
  if (!tasks.isAvailable || !tasks.isGenerated) return;
  if (CheckIfPassedTutorialStep(Step::kDailyTask1) && CheckIfPassedTutorialStep(Step::kDailyTask2)) return;
  if (!tasks.CheckAreNotChoppedRewards()) return;
  const bool isInDialog = Dialogs().IsHaveDialog(ui::TypeDialog::DailyTasks);
  // Inside the daily tasks dialog the hint must be forced, because that dialog counts as open.
  // Elsewhere it is dropped if something is open, and waits for another call.
  OpenTutorialDialog(isInDialog, Playing(isInDialog ? &TutorialDialog::DailyTask_2 : &TutorialDialog::DailyTask_1), {});
}

void TutorialController::TransitionToServingdishesTutorial(float delay) {
  if (!IsBoardIdle() || CheckIfPassedTutorialStep(Step::kTransitionToServingdishes)) return;
  if (!IsGroupOrdered(kDishesGroup)) return;
  for (const Ref<Item>& item : MainBoard().GetItems(ItemName::kTableLinen)) {
    const Ref<board::Chip> chip = item.As<board::Chip>();
    // Items that are not chips, or are frozen, are skipped, so a later one of the same name can
    // still be used.
    if (!chip || chip->IsFreeze()) continue;
    // Only the need for a hint is settled before the wait. The item is searched for again
    // afterwards, as this one may be gone by then.
    if (delay > 0) return MakeWithDelay(delay, {this, [this] { TransitionToServingdishesTutorial(0); }});
    return OpenTutorialDialog(false, Playing(&TutorialDialog::TransitionToServingdishes, item), {});
  }
}

bool TutorialController::MergeAnvilPartsTutorial(float delay) {
  if (!IsBoardIdle() || CheckIfPassedTutorialStep(Step::kMergeAnvilParts) || !IsGroupOrdered(kWeaponGroup))
    return false;
  // Searched on every run, so after a wait or a turn in the queue the hint gets the parts that are
  // on the board then.
  const Items pair = FindAnvilParts();
  return !pair.empty() &&
         Present(delay, &TutorialController::MergeAnvilPartsTutorial, Playing(&TutorialDialog::MergeAnvilParts, pair));
}

bool TutorialController::UseAnvilTutorial(float delay) {
  // Merging the parts has to be passed first, so the two anvil lessons are never due together.
  if (!IsBoardIdle() || !CheckIfPassedTutorialStep(Step::kMergeAnvilParts)) return false;
  if (CheckIfPassedTutorialStep(Step::kUseAnvil) || !IsGroupOrdered(kWeaponGroup)) return false;
  const Items pair = FindInputAndAnvil();
  return !pair.empty() &&
         Present(delay, &TutorialController::UseAnvilTutorial, Playing(&TutorialDialog::UseAnvil, pair));
}

}  // namespace game::tutorial
