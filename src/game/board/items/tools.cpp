/*
 * Decides which items a tool can act on, and dims the others while it is held. OnCaptured asks the
 * virtual Accepts for each candidate and remembers what it dimmed, and OnReleased restores exactly
 * those. Scissors and duplicators share one level check on chips, while fillers look for a
 * suitable spawner.
 */
#include "game/board/items/tools.h"

#include <utility>

#include "engine/core/class_registry.h"
#include "game/board/game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/settings/spawner_settings.h"
#include "game/board/settings/tool_settings.h"
#include "game/board/surroundings.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/merge/merge_controller.h"

namespace game::board {

namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimTime = 0.2f;
constexpr size_t kCountPieces = 3;

merge::MergeController& Catalogue() {
  return merge::MergeController::Instance();
}

int GetReach(Ref<ItemSettings> toolSettings) {
  // The reach is twice the tool's merge level: a tool of level 2 handles chips up to through level
  // 4.
  return 2 * Catalogue().GetMergeLevel(toolSettings);
}

bool IsChipInReach(Ref<Item> tool, Ref<Item> target, int minLevel) {
  if (!target->IsFree() || target->GetTypeItem() != TypeItem::Chip) return false;
  const int level = Catalogue().GetThroughMergeLevel(target->ItemSettings());
  return level >= minLevel && level <= GetReach(tool->ItemSettings());
}

}  // namespace

REGISTER_CLASS(Scissors);
REGISTER_CLASS(Duplicator);
REGISTER_CLASS(Filler);

void Tool::OnDoubleClick() {
  if (IsMove() || _dragNow || _forGameField.empty()) return;
  // On a board of another kind the cast gives null and the double tap does nothing.
  if (const auto eventBoard = _gameField.As<events::EventGameField>()) eventBoard->AddItemInMainGameField(this);
}

void Tool::OnCaptured() {
  for (const Ref<Item>& item : Surroundings::MainBoard()->GetAllItems()) {
    if (item == this || (item->GetTypeItem() == TypeItem::Locker && !DimsLockers())) continue;
    // An item stays bright if the tool can merge with it or act on it.
    if (Catalogue().IsMergerAvailable(item->ItemSettings(), ItemSettings()) || Accepts(item)) continue;
    item->SetAlpha(kDimAlpha, kDimTime, 0, {}, Ease::InCubic);
    _dimmedItems.push_back(item);
  }
}

void Tool::OnReleased() {
  // The list is emptied before the loop, so the second call that WhenDestroyed makes after a
  // normal release finds nothing to do.
  for (const Ref<Item>& item : std::exchange(_dimmedItems, {})) {
    // An item may have gone, or be on its way out, since it was dimmed; fading it in would disturb
    // its removal.
    if (item && !item->GetWillBeRemove()) item->SetAlpha(1, kDimTime, 0, {}, Ease::InCubic);
  }
}

bool Scissors::CheckAvailableForScissors(Ref<Item> tool, Ref<Item> target) {
  // The minimum is 2 because the pieces are one level lower, and level 1 has nothing below it.
  return IsChipInReach(tool, target, 2);
}

std::vector<Ref<ItemSettings>> Scissors::GetScissorsItems(Ref<Item> target) {
  // Three references to the same settings: a chip of level 5 yields three of level 4.
  return std::vector(kCountPieces, Catalogue().GetItemByShiftLevel(target->ItemSettings(), -1));
}

int Scissors::GetAvailableLevelItem(Ref<board::ItemSettings> toolSettings) {
  return GetReach(toolSettings);
}

bool Duplicator::CheckAvailableForDuplicator(Ref<Item> tool, Ref<Item> target) {
  return IsChipInReach(tool, target, 1);
}

int Duplicator::GetAvailableLevelItem(Ref<board::ItemSettings> toolSettings) {
  return GetReach(toolSettings);
}

bool Filler::CheckAvailableForFiller(Ref<Item> /*tool*/, Ref<Item> target) {
  const Ref<Spawner> spawner = target.As<Spawner>();
  // The spawner must be free and active, and one that spawns by itself is refused.
  return spawner && spawner->IsFree() && spawner->IsActive() &&
         !spawner->ItemSettings().As<SpawnerSettings>()->GetAutoSpawn();
}

Ref<FillerSettings> Filler::FillerSettings() const {
  return ItemSettings().As<board::FillerSettings>();
}

}  // namespace game::board
