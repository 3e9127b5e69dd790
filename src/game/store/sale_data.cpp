/*
 * Draws the items of the sale, prices them, runs the timer to the next draw and records what has
 * been bought. The level event, the timer and a paid refresh all end in `Generate`, which puts the
 * draw off through `_needGenerate` while the board is not ready. `items` is the saved form of the
 * sale, `_itemSettings` the same list resolved to objects, and `boughtItems` holds positions that
 * are valid for both, so the three have to change together. `Init` must run after loading, because
 * `_itemSettings` is not saved.
 */
#include "game/store/sale_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/fields.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/item_settings.h"
#include "game/merge/game_helper.h"
#include "game/merge/game_helper_orders.h"
#include "game/merge/merge_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/store/item_delivery.h"

namespace game::store {
namespace {

namespace Lists = shell::ListExtensions;
using ItemList = SaleData::ItemList;

constexpr int kCountItems = 6;
constexpr int kMaxToolLevel = 3;
constexpr int kStarsPerCrystal = 4;
// How many requests are drawn to be sold as they are, one level lower, and two levels lower.
constexpr std::array kDrawsByShift{2, 2, 1};
// The merge levels of what fills the remaining places.
constexpr int kMinFillLevel = 2;
constexpr int kMaxFillLevel = 5;

bool IsBoardReady() {
  const auto scene = App().MainScene();
  const Ref<board::GameScreen> screen = scene ? scene->GameScreen : nullptr;
  if (!screen || !screen->MainGameField || !screen->MainGameField->WasInitialize()) return false;
  const auto tasks = screen->EventsController->TasksController();
  return tasks && tasks->WasInitialize();
}

// Makes three passes, with the shifts 0, -1 and -2, that draw 2, 2 and 1 wishes, so it adds five
// items at most. Wishes that have been drawn leave the list, so a pass made again works with fewer
// of them and ends when they run out.
void AddWishes(ItemList& chosen) {
  ItemList wishes = Strip().TasksController()->GetAllNotCompleteSubTaskItemSettings();
  int shift = 0;
  for (const int draws : kDrawsByShift) {
    // A pass that brings only repeats is made again.
    for (const size_t before = chosen.size(); chosen.size() == before && !wishes.empty();) {
      for (const auto& wish : Lists::GetRandomItems(wishes, draws)) {
        Lists::TryRemove(wishes, wish);
        const auto item = merge::MergeController::Instance().GetItemByShiftLevel(wish, shift);
        if (!Lists::Contains(chosen, item)) chosen.push_back(item);
      }
    }
    --shift;
  }
}

ItemList FindItems() {
  ItemList chosen{merge::GameHelper::GetRandomBooster(kMaxToolLevel)};
  AddWishes(chosen);
  ItemList others = merge::GameHelper::GetAvailableItemsForTasks();
  // Chosen items are dropped here because `PositionOf` finds the first match: a second copy would
  // share the bought mark of the first.
  std::erase_if(others, [&](const Ref<board::ItemSettings>& item) {
    const int level = merge::MergeController::Instance().GetMergeLevel(item);
    return level < kMinFillLevel || level > kMaxFillLevel || Lists::Contains(chosen, item);
  });
  // One booster and five wishes make six, which leaves nothing to fill. If the passes brought 2, 1
  // and 1, five places are taken and one more item is drawn.
  Lists::Accept(chosen, Lists::GetRandomItems(others, kCountItems - static_cast<int>(chosen.size())));
  return chosen;
}

}  // namespace

void SaleData::Describe(Fields<SaleData>& fields) {
  fields.Optional("isAvailable", &SaleData::isAvailable);
  fields.Optional("remainingTimeToRegenerate", &SaleData::remainingTimeToRegenerate);
  fields.Optional("boughtItems", &SaleData::boughtItems);
  fields.Optional("items", &SaleData::items);
}

int SaleData::GetCost(Ref<board::ItemSettings> itemSettings) {
  // The division rounds down: 11 stars cost 2 crystals, while 3 stars would give 0 and are raised
  // to 1.
  return std::max(itemSettings->GetCountStar() / kStarsPerCrystal, 1);
}

void SaleData::Init() {
  Player().OnChangeUserLevel.Add({this, &SaleData::OnChangeUserLevel});
  // Called directly as well, for a player who already has the level when the profile loads.
  OnChangeUserLevel();
  TryRegenerate();
  // Comes last, so that it resolves `items` whether they were loaded or have just been drawn.
  RebuildItemSettings();
}

void SaleData::OnChangeUserLevel() {
  if (Player().userLevel >= _startAfterUserLevel) TryFirstGenerate();
}

void SaleData::UpdateTime(double deltaTime, bool /*afterLoadGame*/, bool /*afterFocus*/) {
  if (!isAvailable) return;
  // A draw that is owed goes first, since `Generate` sets the timer anew. While the board is not
  // ready, the timer runs on below zero and the draw is tried again at the next update.
  if (_needGenerate) Generate();
  remainingTimeToRegenerate -= deltaTime;
  TryRegenerate();
}

void SaleData::TryFirstGenerate() {
  // `exchange` returns the old value, so the first draw is started once, however often the level
  // changes.
  if (!std::exchange(isAvailable, true)) Generate();
}

void SaleData::TryRegenerate() {
  // The remaining time starts at 0, so without the test of `isAvailable` a sale that is still
  // locked would be drawn.
  if (isAvailable && remainingTimeToRegenerate <= 0) Generate();
}

void SaleData::ForceGenerate() {
  Analytics().CustomEvent("sale_purchase_reload");
  Generate();
}

void SaleData::Generate() {
  // When the board is not ready, nothing else is touched, and the old sale stays whole until the
  // draw succeeds.
  _needGenerate = !IsBoardReady();
  if (_needGenerate) return;
  remainingTimeToRegenerate = _timeToRegenerate;
  _itemSettings = FindItems();
  items.clear();
  for (const Ref<board::ItemSettings>& item : _itemSettings) items.push_back(item->Serialize());
  // The old positions would mark items of the new sale as bought.
  boughtItems.clear();
  Player().Save(true);
  // Raised after the save, when all the lists agree.
  OnGenerate.Raise();
}

void SaleData::RebuildItemSettings() {
  _itemSettings.clear();
  for (const std::string& record : items)
    _itemSettings.push_back(merge::MergeController::Instance().FindItemSettings(record));
}

// Gives the size of the list for an item that is not on sale, so callers must pass one that is.
int SaleData::PositionOf(Ref<board::ItemSettings> itemSettings) const {
  return static_cast<int>(std::ranges::find(_itemSettings, itemSettings) - _itemSettings.begin());
}

bool SaleData::CheckContainsItemSettings(Ref<board::ItemSettings> itemSettings) const {
  // The list can hold empty entries for unknown records, and an empty reference would match one of
  // them.
  return itemSettings && Lists::Contains(_itemSettings, itemSettings);
}

bool SaleData::IsBoughtItemSettings(Ref<board::ItemSettings> itemSettings) const {
  if (CheckContainsItemSettings(itemSettings)) return Lists::Contains(boughtItems, PositionOf(itemSettings));
  shell::Log::Assert("the item is not on sale");
  return false;
}

void SaleData::BuyItem(Ref<board::ItemSettings> itemSettings) {
  Analytics().CustomEvent("sale_purchase");
  PutInBox(itemSettings);
  boughtItems.push_back(PositionOf(itemSettings));
  Player().Save(true);
  OnBoughtItem.Raise();
}

}  // namespace game::store
