/*
 * Compares the generator parts a player holds with the totals expected at the user's level, and
 * sends shortfalls and unlisted spawners to analytics. CheckGameField picks the expected totals
 * first, then flattens the board, and whichever of the storage, the box and the order rewards it
 * is given, into one list through Unpack. The two report functions read that list: one looks for
 * permanent spawners of groups that the settings do not name, the other for groups with too few
 * parts. As all sources share the list, parts spread over several places add up.
 */
#include "game/board/generators/game_field_validation.h"

#include "engine/core/runtime.h"
#include "game/board/game_field.h"
#include "game/board/generators/storage_controller.h"
#include "game/board/settings/cover_settings.h"
#include "game/board/settings/spawner_settings.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::board {
namespace {

namespace ListExtensions = shell::ListExtensions;
using PointData = GameFieldValidationSettings::PointData;

// Adds the item after all that is packed in it, as far as the player can get at it by now.
void Unpack(Ref<ItemSettings> item, ItemSettingsList& all) {
  // A null entry adds nothing, so the lists passed in may have gaps.
  if (!item) return;
  if (const Ref<BoxSettings> box = item.As<BoxSettings>()) {
    for (const Ref<ItemSettings>& content : box->GetContents()) Unpack(content, all);
  }
  // A locker's cells count once the player's current location has reached the locker's own; before
  // that only the locker itself is added.
  if (const auto locker = item.As<LockerSettings>();
      locker && locker->LocationId() <= Player().GetCurrentLocationId()) {
    for (const CellSettings& cell : locker->GetItemSettings()) Unpack(cell.GetItemSettings(), all);
  }
  all.push_back(item);
}

// Each merge level doubles an item's worth: level 1 is one part, level 3 is 1 << 2 = 4, so one of
// each gives 5. Names are compared exactly, and the validation settings give theirs in lower case.
int GetCountParts(const ItemSettingsList& items, const std::string& groupName) {
  int count = 0;
  for (const Ref<ItemSettings>& item : items) {
    if (item->GetGroupName() == groupName) count += 1 << (merge::MergeController::Instance().GetMergeLevel(item) - 1);
  }
  return count;
}

void Report(const std::string& finding) {
  Analytics().CustomEvent("wrong_spawners_count", "value", finding);
}

void ReportUnlistedSpawners(const ItemSettingsList& items, const PointData& point, int level) {
  std::vector<std::string> accountedFor;
  for (const auto& entry : point.GetItems()) accountedFor.push_back(entry.GetGroupName());
  for (const Ref<ItemSettings>& item : items) {
    // Negative health is what makes a spawner permanent here; those with a health of zero or more
    // are passed over.
    const bool isPermanentSpawner = item.Is<SpawnerSettings>() && item->GetHealth() < 0;
    if (!isPermanentSpawner || ListExtensions::Contains(accountedFor, item->GetGroupName())) continue;
    // Once reported, the group counts as accounted for, so a second spawner of it sends no second
    // event.
    accountedFor.push_back(item->GetGroupName());
    Report(fmt::format("На поле найден spawner, которого нет в настройках валидации\nuser_level:[{}]\nимя группы:[{}]",
                       level, item->GetGroupName()));
  }
}

void ReportShortfalls(const ItemSettingsList& items, const PointData& point, int level) {
  for (const auto& entry : point.GetItems()) {
    const std::string group = entry.GetGroupName();
    const int found = GetCountParts(items, group);
    // A surplus passes too: with 5 parts expected, 6 found are only logged, while 4 are reported.
    if (found >= entry.GetCountParts()) {
      shell::Log::Message("user_level:[{}] group_name:[{}] find_count_parts:[{}]", level, group, found);
      continue;
    }
    Report(
        fmt::format("Не совпало действительное количество spawners с расчетным\n"
                    "user level:[{}]\nимя группы:[{}]\nдолжно быть:[{}]\nнайдено:[{}]",
                    level, group, entry.GetCountParts(), found));
  }
}

}  // namespace

GameFieldValidation& GameFieldValidation::Instance() {
  return PerRun<GameFieldValidation>();
}

Ref<GameFieldValidationSettings> GameFieldValidation::GetGameFieldValidationSettings() const {
  return Assets::Load<GameFieldValidationSettings>("Data/GameFieldValidation/GameFieldValidationSettings");
}

void GameFieldValidation::CheckGameField(Ref<GameField> gameField, Ref<StorageController> storageController,
                                         Ref<orders::BoxController> boxController, bool checkInTask) const {
  const int level = Player().GetUserLevel();
  const Ref<GameFieldValidationSettings> settings = GetGameFieldValidationSettings();
  const std::optional<PointData> point = settings ? settings->GetPointByUserLevel(level) : std::nullopt;
  // Without settings, or below the level of the lowest point, there is nothing to compare with, so
  // the board is not even read.
  if (!point) return;

  ItemSettingsList items;
  const auto take = [&](const ItemSettingsList& source) {
    for (const Ref<ItemSettings>& item : source) Unpack(item, items);
  };
  take(gameField->GetAllItemsSettings());
  if (storageController) take(storageController->GetAllItemsSettings());
  if (boxController) take(boxController->GetAllItemsSettings());
  if (checkInTask) {
    take(Strip().TasksController()->GetAllItemsSettingsInReward(false, false));
    take(Strip().TasksController()->GetAllItemsSettingsInRewardForNotCreatedSpecialTasks());
  }
  ReportUnlistedSpawners(items, *point, level);
  ReportShortfalls(items, *point, level);
}

}  // namespace game::board
