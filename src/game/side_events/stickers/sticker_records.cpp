/*
 * Answers what an album holds and changes it, hiding whether the record belongs to the main board
 * or to a merge activity. WithRecord picks the record by mode, and the queries, Take and Watch go
 * through it. Nothing is cached here, so each answer reflects the record at the time of the call.
 */
#include "game/side_events/stickers/sticker_records.h"

#include <algorithm>

#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/merge/merge_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"

namespace game::side_events::Stickers {
namespace {

// The amount is the same for crystals and for energy.
constexpr int kStickerPrice = 1;

// The callable is compiled for both record types, so they must offer the same member names, and
// its results must agree in type.
template <class Use>
auto WithRecord(TypeMode mode, Use use) {
  return mode == TypeMode::Default ? use(Player().GetMainGameField()) : use(*ActivityOf(mode));
}

}  // namespace

Ref<events::MergeActivity> ActivityOf(TypeMode mode) {
  for (const Ref<events::MergeActivity>& activity :
       events::MergeActivitiesController::Instance()->GetMergeActivities()) {
    if (activity->GetVariant().stickersMode == mode) return activity;
  }
  return nullptr;
}

Groups GroupsOf(TypeMode mode) {
  merge::MergeController& catalogue = merge::MergeController::Instance();
  if (mode == TypeMode::Default) return catalogue.GetAvailableMergeSettingsForStickers();
  // A key "abc" gives "01_abc_main" and "01_abc_bonus". The group container relies on the main
  // group being the first.
  const std::string_view key = ActivityOf(mode)->GetVariant().key;
  return {catalogue.GetMergeGroup(fmt::format("01_{}_main", key)),
          catalogue.GetMergeGroup(fmt::format("01_{}_bonus", key))};
}

bool IsCreated(TypeMode mode, const board::ItemSettings& item) {
  return WithRecord(mode, [&](const auto& record) { return record.CheckContainsCreatedItem(item.GetHash()); });
}

bool IsTaken(TypeMode mode, const board::ItemSettings& item) {
  return WithRecord(mode, [&](const auto& record) { return record.CheckContainsSticker(item.GetHash()); });
}

board::ItemSettingsList GetTakeable(TypeMode mode, const merge::MergeSettings& group) {
  board::ItemSettingsList items = group.GetAllItemSettings();
  // With A, B and C in the chain, A and B created and A taken, B alone is left.
  std::erase_if(items, [&](const auto& item) { return !IsCreated(mode, *item) || IsTaken(mode, *item); });
  return items;
}

int CountTaken(TypeMode mode, const merge::MergeSettings& group) {
  return static_cast<int>(
      std::ranges::count_if(group.GetAllItemSettings(), [&](const auto& item) { return IsTaken(mode, *item); }));
}

// Pays on each call without asking whether the sticker was taken before; StickerItem::TakeSticker
// checks that first.
void Take(TypeMode mode, const board::ItemSettings& item) {
  WithRecord(mode, [&](auto& record) { record.TakeSticker(item.GetHash()); });
  if (mode == TypeMode::Default) {
    Player().IncrementCountCrystals(kStickerPrice, true);
  } else {
    Player().AddEnergy(kStickerPrice, true);
  }
}

// The same action serves both events, so it can't tell which of them happened and has to read the
// record again.
void Watch(TypeMode mode, Action onChange) {
  WithRecord(mode, [&](auto& record) {
    record.OnAddCreatedItem.Add(onChange);
    record.OnTakeSticker.Add(onChange);
  });
}

}  // namespace game::side_events::Stickers
