/*
 * Holds the items put away from the main board, in the order they came, and sells further cells
 * for crystals. AddItem turns an item into a stamped record, and RemoveFromStorage turns the
 * record back into an item and lets its timers catch up. The list is loaded from the profile on
 * construction and written back by PrepareForSave. Adding, taking out and buying each end by
 * saving the board screen.
 */
#include "game/board/generators/storage_controller.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/merge/game_helper_search.h"
#include "game/merge/merge_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

constexpr const char* kTimeStampKey = "storageTimeStamp";

// Each cell from the sixth on costs half as much again as the one before, in round numbers.
constexpr int kPriceStep = 5;
constexpr int kSizeAtFirstPrice = 4;
constexpr float kPriceGrowth = 1.5f;
constexpr float kMaxPrice = 500;

constexpr float kStoreDelay = 0.4f;

}  // namespace

StorageController::StorageController() {
  const profile::GameFields::MainGameField& saved = Player().GetMainGameField();
  for (const std::string& text : saved.GetStorageData()) {
    // An item whose settings are not found is still kept, with its text untouched, so saving again
    // loses nothing.
    _itemData.push_back({merge::MergeController::Instance().FindItemSettings(text),
                         std::make_shared<shell::Record>(shell::DictionaryExtensions::Deserialize(text)), text});
  }
  // A damaged save may hold any number here, and the dialog makes a cell for each.
  _sizeStorage = std::clamp(saved.GetSizeStorage(), 0, GetMaxStorageSize());
}

void StorageController::PrepareForSave() const {
  std::vector<std::string> texts;
  // The ready text is used, so nothing is serialized again here. Whoever changes a record must
  // therefore renew its text too.
  for (const Entry& entry : _itemData) texts.push_back(entry.text);
  Player().GetMainGameField().SetStorageData(std::move(texts));
  Player().GetMainGameField().SetSizeStorage(_sizeStorage);
}

void StorageController::AddItem(Ref<Item> item) {
  shell::PlayCue("item_in_box");
  const auto record = std::make_shared<shell::Record>(item->GetSerializeData());
  // The old place means nothing once the item is away, as it comes back to a random cell.
  record->erase("coordinates");
  (*record)[kTimeStampKey] = std::to_string(profile::User::GetTimeStamp());
  // The text is made last, when the coordinates are gone and the stamp is in, so that it matches
  // the record.
  _itemData.push_back({item->ItemSettings(), record, shell::DictionaryExtensions::Serialize(*record)});
  App().TutorialController().OnAddItemInStorage();
  BoardScreen().Save(true);
}

// Returns false and leaves the storage as it was when the board is full, the record is not stored
// here, its settings are unknown, or no item could be created. The record is taken by value, which
// keeps it alive after its entry is erased.
bool StorageController::RemoveFromStorage(StoredRecord record) {
  if (!MainBoard().IsHaveEmptyCells()) {
    MainBoard().CreateNotEmptyCellBubble();
    return false;
  }
  const auto entry = std::ranges::find(_itemData, record, &Entry::record);
  if (entry == _itemData.end() || !entry->settings) return false;
  const Ref<Item> item = MainBoard().CreateItemInRandomCell(*record, true);
  if (!item) return false;

  // Erased only now that the item exists on the board, so a failed creation does not lose it.
  std::erase_if(_itemData, [&](const Entry& stored) { return stored.record == record; });
  item->SetMarker(std::string(kMarker));
  const std::string* stamp = record->Find(kTimeStampKey);
  // A missing or unreadable stamp counts as 0, and the timers are then left alone.
  if (const int64_t storedAt = stamp ? ParseInt64(*stamp).value_or(0) : 0; storedAt > 0) {
    // A stamp from a device whose clock is ahead must not wind the item's timers up.
    const int64_t elapsed = std::max<int64_t>(profile::User::GetTimeStamp() - storedAt, 0);
    // With a stamp of 1000000 and a present time of 1090000, the item is told 90.
    item->UpdateTimeAfterStorage(static_cast<double>(elapsed) / 1000);
  }
  BoardScreen().Save(true);
  return true;
}

// The newest first, each as the player would take it out: one that finds no free cell stays.
void StorageController::TryRemoveItems(TypeItem typeItem) {
  // The records are gathered first because RemoveFromStorage erases from `_itemData`, which would
  // upset a loop still running over it.
  std::vector<StoredRecord> records;
  for (auto entry = _itemData.rbegin(); entry != _itemData.rend(); ++entry) {
    if (entry->settings && entry->settings->GetTypeItem() == typeItem) records.push_back(entry->record);
  }
  for (const StoredRecord& record : records) RemoveFromStorage(record);
}

std::vector<StorageController::StoredRecord> StorageController::GetItemsData() const {
  std::vector<StoredRecord> records;
  for (const Entry& entry : _itemData) records.push_back(entry.record);
  return records;
}

// The price of the next cell. Sizes up to 4 give 5; size 5 gives 7.5, cut to 7; size 6 gives
// 11.25, cut to 11 and then down to 10; size 7 gives 16.875, which ends as 15. Only results above
// 10 are rounded down to a multiple of 5, and the price stops at 500.
int StorageController::GetCostStorageExpansion() const {
  float price = kPriceStep;
  for (int size = kSizeAtFirstPrice; size < _sizeStorage && price < kMaxPrice; ++size) price *= kPriceGrowth;
  const int whole = ToInt(std::min(price, kMaxPrice));
  return whole > 2 * kPriceStep ? whole / kPriceStep * kPriceStep : whole;
}

bool StorageController::BuyExpandStorage() {
  // Read once, before the size grows, since the size sets the price.
  const int price = GetCostStorageExpansion();
  if (!Player().IsHaveCountCrystals(price)) {
    CloseStorage();
    App().MainScene()->OpenStoreDialogAndFocusCrystals(kStoreDelay);
    return false;
  }
  Player().DecrementCountCrystals(price, "buy_expand_storage", true);
  ++_sizeStorage;
  shell::PlayCue("buy_cell_box");
  // Raised after the size has grown, so listeners read the new one.
  OnExpandStorage.Raise();
  BoardScreen().Save(true);
  return true;
}

void StorageController::OpenStorage() {
  Dialogs().OpenDialog(ui::TypeDialog::Storage);
}

void StorageController::CloseStorage() {
  if (const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(ui::TypeDialog::Storage)) dialog->Hide(true);
}

ItemSettingsList StorageController::GetAllItemsSettings() const {
  ItemSettingsList all;
  for (const Entry& entry : _itemData) {
    // Entries without settings are left out, so GetCountItems does not count them either, though
    // they still fill a cell for CheckFreePlace.
    if (entry.settings) all.push_back(entry.settings);
  }
  return all;
}

int StorageController::GetCountItems(Ref<ItemSettings> settings) const {
  return static_cast<int>(std::ranges::count(GetAllItemsSettings(), settings));
}

std::vector<Ref<SpawningItemSettings>> StorageController::GetSpawnerSettings() const {
  std::vector<Ref<SpawningItemSettings>> producers;
  for (const Entry& entry : _itemData) {
    if (const auto settings = entry.settings.As<SpawningItemSettings>()) producers.push_back(settings);
  }
  return producers;
}

std::optional<merge::SearchData> StorageController::SearchItem(Ref<ItemSettings> settings) const {
  using Step = merge::SearchData;
  // The container's merge, spawn and transition answers all come down to whether the item is
  // stored at all.
  return merge::GameHelper::SearchItemInContainer(
      *this, settings,
      {Step::parent_was_found, Step::trget_item_was_found, Step::merge, Step::transition, Step::spawn});
}

}  // namespace game::board
