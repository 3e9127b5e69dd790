/*
 * Runs a chest through three states, closed, opening and ready, told apart by _isOpen and
 * _leftTimeToOpening. Open starts the time, AdvanceTime counts it down, and SetFreeze turns each
 * change into add-ons, sound, animation and an event. Once the chest is ready, OnSpawn takes a row
 * of the settings' table, either in order or by forced rows and then a weighted pool, and removes
 * the chest when nothing is left. Both Init methods end in StartWorking, which needs the settings
 * and the saved state in place.
 */
#include "game/board/generators/chest.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/views/freeze_clock.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/log.h"

namespace game::board {
namespace {

using namespace shell::DictionaryExtensions;

// A row with a weight below these is cheered.
constexpr int kLuckyWeight = 36;
constexpr int kSuperLuckyWeight = 26;

}  // namespace

REGISTER_CLASS(Chest);

void Chest::Describe(Fields<Chest>& fields) {
  fields.Base<Item>();
  fields.Required("_animator", &Chest::_animator);
  fields.Required("_effect_1", &Chest::_effect_1);
  fields.Required("_effect_2", &Chest::_effect_2);
  fields.Required("_clock", &Chest::_clock);
  fields.Optional("_lock", &Chest::_lock);
}

void Chest::Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) {
  Item::Init(typeItem, groupName, settingName);
  _chestSettings = ItemSettings().As<ChestSettings>();
  _health = _chestSettings->GetHealth();
  _leftTimeToOpening = GetTimeToOpen();
  StartWorking();
}

void Chest::Init(const shell::Record& itemData) {
  Item::Init(itemData);  // NOLINT(bugprone-parent-virtual-call): the covers are read below, in this item's own order
  _chestSettings = ItemSettings().As<ChestSettings>();
  TryGetBoolValue(itemData, "isOpen", _isOpen);
  TryGetDoubleValue(itemData, "leftTimeToOpening", _leftTimeToOpening);
  TryGetIntValue(itemData, "health", _health, -1);
  TryGetIntValue(itemData, "spawnIndex", _spawnIndex, -1);
  // An index of -1 means that no row has been given yet, so the first step in TakeNextRow lands on
  // row 0. The clamp keeps a saved index near a table that may have changed in length.
  _spawnIndex = std::clamp(_spawnIndex, -1, static_cast<int>(_chestSettings->SpawnedItems().size()));
  std::string forced;
  TryGetStringValue(itemData, "forceSpawnedItems", forced);
  for (const std::string& piece : Split(forced, ',')) {
    // Pieces that do not read as a number are passed over, so "0,x,3" gives rows 0 and 3.
    if (const std::optional<int> row = shell::ValueText::ReadInt(piece)) _forceSpawnedItems.push_back(*row);
  }
  ReadCovers(itemData);
  StartWorking();
}

shell::Record Chest::GetSerializeData() const {
  std::vector<std::string> forced;
  for (const int row : _forceSpawnedItems) forced.push_back(std::to_string(row));

  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the covers are written below, in this item's own order
  shell::Record itemData = Item::GetSerializeData();
  WriteCovers(itemData);
  AddOrOverwrite(itemData, "isOpen", _isOpen);
  AddOrOverwrite(itemData, "leftTimeToOpening", _leftTimeToOpening);
  AddOrOverwrite(itemData, "health", _health);
  AddOrOverwrite(itemData, "spawnIndex", _spawnIndex);
  AddOrOverwrite(itemData, "forceSpawnedItems", Join(forced, ","));
  return itemData;
}

// Sets _isFreeze directly, not through SetFreeze, so that a chest loaded in the middle of its
// opening plays no cue, fires no trigger and raises no event.
void Chest::StartWorking() {
  _isFreeze = CheckOpeningState();
  _clock->SetFade(GetLeftProgressFreeze());
  UpdateAddOns(false);
  if (IsReady()) _animator->Play("stay_opened");
  FollowProfileClock();
}

void Chest::WhenEnabled() {
  Item::WhenEnabled();
  if (IsReady()) _animator->Play("stay_opened");
}

int Chest::GetTimeToOpen() const {
  return _chestSettings->GetTimeToOpen();
}

// The first double click starts the opening. Later ones go to OnSpawn, which does nothing until
// the time is up.
void Chest::OnDoubleClick() {
  _isOpen ? OnSpawn() : Open();
}

void Chest::Open() {
  const auto isOpening = [](const Ref<Chest>& chest) { return chest->CheckOpeningState(); };
  if (std::ranges::any_of(MainBoard().GetItemsByType<Chest>(TypeItem::Chest), isOpening)) {
    MainBoard().OpeningAnotherChestBubble();
    return;
  }
  _isOpen = true;
  shell::PlayCue("start_timer_on_chest");
  // Set before SetFreeze raises OnChangeState, so that listeners already see the full time.
  _leftTimeToOpening = GetTimeToOpen();
  SetFreeze(true);
  // No step of the clock would ever end an opening that takes no time.
  if (IsReady()) SetFreeze(false);
}

void Chest::SpeedUp() {
  _leftTimeToOpening = 0;
  SetFreeze(false);
}

void Chest::UpdateTimeAfterLoad(double /*seconds*/) {
  ProducingItem::UpdateTimeAfterLoad(Player().TimeFromLastSave());
}

// With 10 seconds left, a step of 4 leaves 6 and the chest stays frozen; a further step of 7
// leaves -1 and thaws it. A negative rest does no harm, since IsReady asks for zero or less.
void Chest::AdvanceTime(double seconds) {
  if (!CheckOpeningState()) return;
  _leftTimeToOpening -= seconds;
  _clock->SetFade(GetLeftProgressFreeze());
  SetFreeze(_leftTimeToOpening > 0);
}

void Chest::SetFreeze(bool isFreeze) {
  // Lets through real changes alone. AdvanceTime calls this at each step, and without the check
  // the add-ons and the event would be repeated each time.
  if (_isFreeze == isFreeze) return;
  _isFreeze = isFreeze;
  UpdateAddOns(true);
  if (!isFreeze) {
    shell::PlayCue("timer_end_on_chest");
    _animator->SetTrigger("open");
  }
  OnChangeState.Raise();
}

void Chest::OnSpawn() {
  if (!IsReady() || _dragNow || IgnoreTimeLeft() > 0) return;
  MainGameField& board = MainBoard();
  if (!board.IsHaveEmptyCells()) {
    board.CreateNotEmptyCellBubble();
    return;
  }
  // Taken after the check for an empty cell, because taking a row moves _spawnIndex or marks a
  // forced row as given, and a full board must not use one up.
  const std::optional<SpawnedItem> row = TakeNextRow();
  if (!row) return;

  const Ref<Item> item = board.SpawnItem(this, row->ItemSettings->GetSerializeData());
  CheerLuck(row->Probability < kLuckyWeight, row->Probability < kSuperLuckyWeight)(item);

  const bool drawsRows = _chestSettings->GetEnableProbability();
  if (drawsRows) DecreaseHealth();
  // In a table of four rows, index 3 is the last, as 3 + 1 reaches 4. A chest that draws its rows
  // ends at health 0, which an endless one at -1 never reaches.
  const bool isEmpty = drawsRows ? _health == 0 : _spawnIndex + 1 >= std::ssize(_chestSettings->SpawnedItems());
  if (isEmpty) board.RemoveItem(this, true);
}

std::optional<SpawnedItem> Chest::TakeNextRow() {
  const std::vector<SpawnedItem>& table = _chestSettings->SpawnedItems();
  if (table.empty()) return std::nullopt;
  if (!_chestSettings->GetEnableProbability()) {
    if (++_spawnIndex >= std::ssize(table)) {
      shell::Log::Assert(this, "the chest has run past its last row");
      _spawnIndex = 0;
    }
    return table.at(static_cast<size_t>(_spawnIndex));
  }
  // Forced rows go first, in table order and once each, before chance has a say. If rows 1 and 3
  // are forced, the first two takes give them and the third goes to the pool. The indices are
  // saved, so a reload does not give them again.
  for (int index = 0; index < std::ssize(table); ++index) {
    const SpawnedItem& row = table[static_cast<size_t>(index)];
    if (!row.Force || shell::ListExtensions::Contains(_forceSpawnedItems, index)) continue;
    _forceSpawnedItems.push_back(index);
    return row;
  }
  return _pool.Pick(table);
}

void Chest::DecreaseHealth() {
  if (_health > 0) --_health;
}

void Chest::UpdateAddOns(bool smoothly) {
  SetAddOnShown(_clock, _isFreeze && IsInPlay(), smoothly);
  _effect_1->SetActive(IsInPlay());
  _effect_2->SetActive(IsInPlay());
  if (_lock) _lock->SetActive(IsInPlay() && !_isOpen);
}

void Chest::SetSortingLayer(std::string_view layer) {
  Item::SetSortingLayer(layer);
  SortEffects();
}

void Chest::SetSortingOrder(int order) {
  Item::SetSortingOrder(order);
  SortEffects();
}

// Reads the layer and order back from the item, so both setters call the base first. An item at
// order 10 has its effects at 11.
void Chest::SortEffects() {
  for (const Ref<SceneObject>& effect : {_effect_1, _effect_2}) {
    shell::ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(effect, GetSortingLayer(),
                                                                               GetSortingOrder() + 1);
  }
}

}  // namespace game::board
