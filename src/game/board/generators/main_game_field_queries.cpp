/*
 * Answers which items the player has or lacks across the board, the box and storage. Task checks
 * weigh the items on the board against the demands of the tasks controller. Searches for a
 * generator first expand it with GetLevelsDownFrom and then try the levels in turn, so a part
 * counts as a find when the whole generator is absent.
 */
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/storage_controller.h"
#include "game/board/settings/cover_settings.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/hud/game_screen_interface.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/ui/buttons/animated_button.h"

namespace game::board {
namespace {

namespace ListExtensions = shell::ListExtensions;

merge::MergeController& Catalogue() {
  return merge::MergeController::Instance();
}

StorageController& Storage() {
  return *BoardScreen().StorageController();
}

// The generator, then its parts down to the smallest.
ItemSettingsList GetLevelsDownFrom(Ref<ItemSettings> spawner) {
  // The settings must belong to a merge group, as its levels are read straight away.
  const Ref<merge::MergeSettings> group = Catalogue().GetMergeGroup(spawner);
  ItemSettingsList levels = group->GetItemsFilterByMergeLevel(group->GetMergeLevel(spawner));
  // Puts the highest level first, which GetSpawnerOrThisPairInStorage relies on.
  std::ranges::reverse(levels);
  return levels;
}

bool IsBoxWith(const Item& item, Ref<ItemSettings> content) {
  const Ref<BoxSettings> box = item.ItemSettings().As<BoxSettings>();
  return box && ListExtensions::Contains(box->GetContents(), content);
}

}  // namespace

std::vector<Ref<SpawningItemSettings>> MainGameField::GetSpawningSettingsForTasks() const {
  std::vector<Ref<SpawningItemSettings>> producers;
  for (const Ref<Item>& item : GetItems(true, true)) {
    if (const auto settings = item->ItemSettings().As<SpawningItemSettings>()) producers.push_back(settings);
  }
  ListExtensions::Accept(producers, Storage().GetSpawnerSettings());
  return producers;
}

bool MainGameField::CheckNeedItemForCompleteTheTask(Ref<ItemSettings> settings) const {
  // The board must hold strictly fewer than the tasks ask for: with two present and three asked
  // the item is needed, with three present it is not. Spawner::Spawn uses this to keep an ordered
  // item at its own level.
  return GetCountItemSettingsContainsInField(settings, true, true) <
         Strip().TasksController()->GetCountItemSettingsContainsInTasks(settings);
}

bool MainGameField::CheckNeedItemForCompleteTheTaskInTheFuture(Ref<ItemSettings> settings) const {
  // Starts from what the tasks ask for, strikes out what the board holds and looks for an heir of
  // the item in the remainder. An empty remainder gives false.
  ItemSettingsList lacking = Strip().TasksController()->GetAllSubTaskItemSettings(true, true);
  for (const Ref<Item>& item : GetItems(true, true)) ListExtensions::TryRemove(lacking, item->ItemSettings());
  return std::ranges::find_first_of(lacking, Catalogue().GetHeirsItems(settings)) != lacking.end();
}

Ref<ItemSettings> MainGameField::GetMaxSpawnedItemFromGameFieldAndStorageByGroup(std::string_view groupName) const {
  std::vector<Ref<SpawningItemSettings>> producers = GetAllSpawnerSettings();
  ListExtensions::Accept(producers, Storage().GetSpawnerSettings());
  Ref<ItemSettings> highest;
  for (const Ref<SpawningItemSettings>& producer : producers) {
    for (const Ref<ItemSettings>& item : producer->GetSpawnedItemsSettings()) {
      if (item->GetGroupName() != groupName) continue;
      // The first match is taken as it is, and a later one must be strictly higher. Levels 2, 5
      // and 5 give the first 5, and no match leaves null.
      if (!highest || Catalogue().GetMergeLevel(item) > Catalogue().GetMergeLevel(highest)) highest = item;
    }
  }
  return highest;
}

bool MainGameField::CheckContainsSpawnerOrThisPairInStorage(Ref<ItemSettings> spawner) const {
  return static_cast<bool>(GetSpawnerOrThisPairInStorage(spawner));
}

bool MainGameField::CheckContainsSpawnerOrThisPairInBox(Ref<ItemSettings> spawner) const {
  return std::ranges::any_of(GetLevelsDownFrom(spawner), [](const Ref<ItemSettings>& level) {
    return Strip().BoxController()->CheckContainsItemSettings(level);
  });
}

Ref<ItemSettings> MainGameField::GetSpawnerOrThisPairInStorage(Ref<ItemSettings> spawner) const {
  for (const Ref<ItemSettings>& level : GetLevelsDownFrom(spawner)) {
    // Levels run downwards, so the first hit is the highest one stored.
    if (Storage().CheckContainsItemSettings(level)) return level;
  }
  return nullptr;
}

std::vector<MainGameField::Place> MainGameField::TryFindSpawnerOrHisPart(Ref<ItemSettings> spawner) const {
  std::vector<Place> places;
  const auto add = [&](std::string name, Ref<SceneObject> view) {
    // A view is listed once even when several searches reach it, such as the storage button when
    // two levels are stored.
    if (std::ranges::find(places, view, &Place::view) == places.end()) places.push_back({std::move(name), view});
  };
  const auto addFromBoard = [&](Ref<ItemSettings> settings) {
    for (const Ref<Item>& item : GetItems(settings)) add({}, item->Node());
    for (const Ref<Item>& box : GetItemsWhere([&](Item& item) { return IsBoxWith(item, settings); })) {
      add({}, box->Node());
    }
  };

  // Looked up outside the loop because the loop skips levels whose type is not Spawner. When it is
  // one, the loop may find it again and `add` drops the repeat.
  addFromBoard(spawner);
  const orders::BoxController& box = *Strip().BoxController();
  for (const Ref<ItemSettings>& level : GetLevelsDownFrom(spawner)) {
    if (level->GetTypeItem() != TypeItem::Spawner) continue;
    // The box may hold the level while it has no view to point at; then no place is added for it.
    if (box.CheckContainsItemSettings(level) && box.BoxItem()) add("box", box.BoxItem()->ContainersDummy());
    if (Storage().CheckContainsItemSettings(level)) {
      add("storage", BoardScreen().GameScreenInterface->OpenStorageButton()->Node());
    }
    addFromBoard(level);
  }
  return places;
}

}  // namespace game::board
