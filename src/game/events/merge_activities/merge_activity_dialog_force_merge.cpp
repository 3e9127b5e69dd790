/*
 * Decides whether the board is stuck and, if so, joins two items that would not merge by the
 * ordinary rules. CheckNotMerge only looks and opens the notice, which is handed this dialog; the
 * board changes in ForceMerge alone. ForceMerge takes its pair from GetForceMergePair, first
 * within the groups named by the activity's settings and then, if these give none, from the whole
 * board.
 */
#include "game/events/merge_activities/merge_activity_dialog.h"

#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/merge_activities_not_merge_dialog.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/shell/log.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {
namespace {

using board::TypeItem;

constexpr float kForceMergeDelay = 0.5f;

merge::MergeController& Catalogue() {
  return merge::MergeController::Instance();
}

int LevelOf(Ref<board::Item> item) {
  return Catalogue().GetMergeLevel(item->ItemSettings());
}

// The top level is left out because ForceMerge needs an item one level above the higher of the
// pair.
bool CanBeForced(Ref<board::Item> item) {
  return item->IsAvailableMerge() && !item->GetInBox() && !item->GetDrag() &&
         !Catalogue().IsMaxMergeLevel(item->ItemSettings());
}

}  // namespace

void MergeActivityDialog::CheckNotMerge() {
  if (!_eventGameField->GetItemsAvailableForMerge(true, true).empty()) return;
  // The player can free a cell that holds a currency by collecting it.
  const size_t freeCells = _eventGameField->GetEmptyCells({TypeItem::Star, TypeItem::Crystal, TypeItem::Energy}).size();
  if (freeCells > 1) return;
  // With one cell free, the box can still put out its next item, so the board is not stuck if that
  // item would find a pair. With no free cell the box cannot help, and the notice is shown.
  if (freeCells == 1 && _activity->GetCountItemsInBoxItems() > 0) {
    const Ref<board::ItemSettings> next = Catalogue().FindItemSettings(_activity->GetLastItemInBoxItems());
    if (next && _eventGameField->GetMergePair(next).size() == 2) return;
  }

  const auto notice =
      Dialogs().CreateDialog(ui::TypeDialog::MergeActivitiesNotMerge).As<MergeActivitiesNotMergeDialog>();
  if (!notice) return;
  notice->InitMergeActivity(this);
  ShowOnTop(*notice);
}

void MergeActivityDialog::ForceMerge() {
  Items pair = GetForceMergePair(_activity->GetMergeActivitiesSettings()->GetMergeGroupForForceMerge());
  if (pair.empty()) pair = GetForceMergePair({});
  if (pair.empty()) return shell::Log::Assert("[MergeActivityDialog] No pair to merge");

  // The result is counted from the higher item, whichever place it has in the pair: levels 2 and 5
  // give level 6.
  const Ref<board::Item> higher = LevelOf(pair[1]) > LevelOf(pair[0]) ? pair[1] : pair[0];
  const Ref<board::ItemSettings> result = Catalogue().GetItemByShiftLevel(higher->ItemSettings(), 1);
  _eventGameField->ForceMergeItem(kForceMergeDelay, pair[0], pair[1], result);
}

MergeActivityDialog::Items MergeActivityDialog::GetForceMergePair(
    const std::vector<std::string>& onlyMergeGroups) const {
  Items items = onlyMergeGroups.empty() ? _eventGameField->GetAllItems()
                                        : _eventGameField->GetItemsByMergeGroups(onlyMergeGroups);
  std::erase_if(items, [](Ref<board::Item> item) { return !CanBeForced(item); });
  items = merge::GameHelper::SortingItemsByMergeLevel(std::move(items));

  Items pair;
  // The gap is taken as b minus a, which relies on the sort putting lower levels first. For levels
  // 1, 3 and 4 of one group, the pair 1 and 3 is kept at first, 1 and 4 is passed over, and 3 and
  // 4 wins with a gap of 1. On a tie the pair found first stays.
  for (auto a = items.begin(); a != items.end(); ++a) {
    for (auto b = a + 1; b != items.end(); ++b) {
      if ((*a)->ItemSettings()->GetGroupName() != (*b)->ItemSettings()->GetGroupName()) continue;
      if (pair.empty() || LevelOf(*b) - LevelOf(*a) < LevelOf(pair[1]) - LevelOf(pair[0])) pair = {*a, *b};
    }
  }
  return pair;
}

}  // namespace game::events
