/*
 * Turns taps and free neighbouring cells into items drawn from a bag, and saves and restores the
 * generator's state. Both Init overloads end in StartWorking, which subscribes to the profile
 * clock and, for an auto-spawner, to board events. Spawn checks that the generator may work,
 * settles the cost, draws a row, calls Pay and hands the product to the board. Pay lowers the
 * stacks that decide the freeze, so a spawn can freeze the generator, and a later thaw starts
 * auto-spawning again.
 */
#include "game/board/generators/spawner.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/board/cell.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/tool_settings.h"
#include "game/board/views/freeze_clock.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

using namespace shell::DictionaryExtensions;

constexpr float kAutoSpawnInterval = 0.05f;

// The fillers that hold as much of the energy as they can: any number of the largest, then one each of the others.
ItemSettingsList GetFillersFor(int energy) {
  std::vector<Ref<FillerSettings>> sizes;
  if (const auto group = merge::MergeController::Instance().GetMergeGroup("filler")) {
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) {
      const Ref<FillerSettings> filler = item.As<FillerSettings>();
      // Sizes of 0 or less are left out, as the largest size is used as a divisor below.
      if (filler && filler->GetCountEnergy() > 0) sizes.push_back(filler);
    }
  }
  if (sizes.empty()) return {};
  std::ranges::stable_sort(sizes, std::greater{}, [](const auto& filler) { return filler->GetCountEnergy(); });

  ItemSettingsList fillers;
  const int largest = sizes.front()->GetCountEnergy();
  // With sizes 100, 50 and 20, an energy of 270 gives two of 100 and leaves 70; the loop then adds
  // 50 and 20 and ends at 0.
  shell::ListExtensions::AddRepeated(fillers, sizes.front(), energy / largest);
  int rest = energy % largest;
  for (const Ref<FillerSettings>& filler : sizes) {
    if (filler->GetCountEnergy() > rest) continue;
    fillers.push_back(filler);
    rest -= filler->GetCountEnergy();
  }
  return fillers;
}

}  // namespace

REGISTER_CLASS(Spawner);

void Spawner::Describe(Fields<Spawner>& fields) {
  fields.Base<Item>();
  fields.Optional("_clock", &Spawner::_clock);
  fields.Optional("_energyObject", &Spawner::_energyObject);
  fields.Optional("_dummyToParticleEffect", &Spawner::_dummyToParticleEffect);
  fields.Optional("_isActive", &Spawner::_isActive);
}

void Spawner::Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) {
  Item::Init(typeItem, groupName, settingName);
  _spawnerSettings = ItemSettings().As<board::SpawnerSettings>();
  Defrost(false);
  _health = _spawnerSettings->GetHealth();
  _startCoolDownTime = _spawnerSettings->GetStartCoolDownTime();
  _smallStackSize = _spawnerSettings->GetSmallSteckSize();
  _bigStackSize = _spawnerSettings->GetBigSteckSize();
  StartWorking();
}

void Spawner::Init(const shell::Record& itemData) {
  Item::Init(itemData);  // NOLINT(bugprone-parent-virtual-call): the covers are read below, in this item's own order
  _spawnerSettings = ItemSettings().As<board::SpawnerSettings>();
  ReadCovers(itemData);
  // Runs before the saved values are read, because it sets _lastFreezeTime to 0 and would wipe the
  // saved length that the clock's dial is scaled by.
  Defrost(false);
  // A record without health gives an endless generator.
  TryGetIntValue(itemData, "health", _health, -1);
  TryGetIntValue(itemData, "smallStackSize", _smallStackSize);
  TryGetDoubleValue(itemData, "timeForRegenerateSmallStack", _timeForRegenerateSmallStack);
  TryGetIntValue(itemData, "bigStackSize", _bigStackSize);
  TryGetDoubleValue(itemData, "timeForRegenerateBigStack", _timeForRegenerateBigStack);
  TryGetDoubleValue(itemData, "timeForMinRegenerationBigStack", _timeForMinRegenerationBigStack);
  TryGetDoubleValue(itemData, "lastFreezeTime", _lastFreezeTime);
  TryGetDoubleValue(itemData, "startCoolDownTime", _startCoolDownTime);
  TryGetIntValue(itemData, "fillerEnergy", _fillerEnergy);
  if (const std::string* pool = itemData.Find("spawnerPool")) ReadPool(*pool);
  StartWorking();
}

shell::Record Spawner::GetSerializeData() const {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the covers are written below, in this item's own order
  shell::Record itemData = Item::GetSerializeData();
  AddOrOverwrite(itemData, "health", _health);
  WriteCovers(itemData);
  AddOrOverwrite(itemData, "smallStackSize", _smallStackSize);
  AddOrOverwrite(itemData, "timeForRegenerateSmallStack", _timeForRegenerateSmallStack);
  AddOrOverwrite(itemData, "bigStackSize", _bigStackSize);
  AddOrOverwrite(itemData, "timeForRegenerateBigStack", _timeForRegenerateBigStack);
  AddOrOverwrite(itemData, "timeForMinRegenerationBigStack", _timeForMinRegenerationBigStack);
  AddOrOverwrite(itemData, "lastFreezeTime", _lastFreezeTime);
  AddOrOverwrite(itemData, "startCoolDownTime", _startCoolDownTime);
  AddOrOverwrite(itemData, "spawnerPool", WritePool());
  AddOrOverwrite(itemData, "fillerEnergy", _fillerEnergy);
  return itemData;
}

// The bag is saved by item name, so that it survives a change of the table.
std::string Spawner::WritePool() const {
  shell::CountRecord counts;
  // Tokens are row numbers, which would point at other items if the table were reordered, so names
  // are counted instead.
  for (const uint8_t row : _pool.Tokens()) {
    ++counts[_spawnerSettings->SpawnedItems().at(row).ItemSettings->GetItemName()];
  }
  return shell::DictionaryExtensions::Serialize(counts);
}

void Spawner::ReadPool(std::string_view text) {
  const std::vector<SpawnedItem>& table = _spawnerSettings->SpawnedItems();
  _pool.Clear();
  // Names that the table no longer has match no row and are dropped.
  for (const auto& [name, count] : Deserialize<shell::CountRecord>(text)) {
    for (size_t row = 0; row < table.size(); ++row) {
      // No bag ever holds more of a row than its weight, whatever a damaged record says.
      if (table[row].ItemSettings->GetItemName() == name) _pool.Add(row, std::min(count, table[row].Probability));
    }
  }
}

std::optional<SpawnedItem> Spawner::GetItemsInPool(std::string_view itemName) {
  return _pool.TakeItem(_spawnerSettings->SpawnedItems(), itemName);
}

void Spawner::StartWorking() {
  UpdateVisualEnergyIcon(false);
  UpdateAddOns(false);
  if (_energyObject) _energyObject->PlayBlink();
  Player().OnSwitchEnergyMultiplier.Add({this, [this] { UpdateVisualEnergyIcon(true); }});
  FollowProfileClock();
  FollowBoardEvents();
}

void Spawner::SetGameField(Ref<GameField> gameField) {
  Item::SetGameField(gameField);
  FollowBoardEvents();
}

void Spawner::FollowBoardEvents() {
  // Whether this is an auto-spawner is known only once Init has set the settings, and the board is
  // set separately, so both Init and SetGameField call this. The second test makes a repeat for
  // the same board do nothing.
  if (!IsAutoSpawner() || _autoSpawnEventsGameField == _gameField) return;
  // The old board's subscriptions go first, or changes there would still trigger spawning here.
  if (const Ref<GameField> former = _autoSpawnEventsGameField) {
    former->OnMerge.Remove(this);
    former->OnForgetItem.Remove(this);
    former->OnRemoveItem.Remove(this);
    former->OnEndDragItem.Remove(this);
  }
  _autoSpawnEventsGameField = _gameField;
  if (!_gameField) return;
  // Merges, removals and ended drags can free a neighbouring cell, so each is a reason to try
  // filling again.
  const auto fill = [this](auto...) { TryAutoSpawn(); };
  _gameField->OnMerge.Add({this, fill});
  _gameField->OnForgetItem.Add({this, fill});
  _gameField->OnRemoveItem.Add({this, fill});
  _gameField->OnEndDragItem.Add({this, fill});
}

bool Spawner::IsPressingAvailable() const {
  return Item::IsPressingAvailable() && !Dialogs().IsAnyDialogOpen();
}

void Spawner::OnDoubleClick() {
  // A frozen generator just sounds the cue, as Spawn then returns at once.
  if (_isFreeze) shell::PlayCue("click_on_spawner_cool_down");
  Spawn(0);
}

void Spawner::OnMoveCompleteToCell() {
  Item::OnMoveCompleteToCell();
  TryAutoSpawn();
}

void Spawner::TryAutoSpawn() {
  // The generator must be the item that its cell holds; otherwise the neighbours counted below
  // would not be its own.
  if (!IsAutoSpawner() || _typeMode == TypeMode::NotInteractive || !_cell || _cell->GetItem() != this) return;
  using namespace merge::GameHelper;
  const size_t count = FilterNotReservedCells(FilterEmptyCells(_gameField->GetNeighboringCells(_cell))).size();
  // Three free cells give delays of 0, 0.05 and 0.1 seconds. Spawn checks the stacks anew each
  // time, so fewer items than cells may come out.
  for (size_t i = 0; i < count; ++i) Spawn(static_cast<float>(i) * kAutoSpawnInterval);
}

void Spawner::Spawn(float delay) {
  // Health of 0 means used up, while -1 passes as endless. IsHaveSmallStack(1) also asks for a
  // unit in the big stack.
  if (!IsFree() || _isFreeze || !IsHaveSmallStack(1) || _health == 0 || _dragNow || !_gameField) return;

  const int multiplier = Player().GetEnergyMultiplier();
  // With a multiplier of 2, health 1 lowers the cost to 1, while health 3 or endless health keeps
  // it at 2.
  int cost = _health > 0 && _health < multiplier ? 1 : multiplier;
  // Any filler energy waives the check of the player's own, and so does being an auto-spawner.
  if (_fillerEnergy <= 0 && !IsAutoSpawner() && !Player().IsHaveCountEnergy(cost)) {
    App().MainScene()->OpenBuyEnergyDialog();
    return;
  }

  const std::optional<SpawnedItem> row = _pool.Take(_spawnerSettings->SpawnedItems());
  if (!row) return;
  Ref<board::ItemSettings> product = row->ItemSettings;
  const Ref<MainGameField> mainBoard = _gameField.As<MainGameField>();
  if (cost > 1 && !IsAutoSpawner() && mainBoard) {
    // Double energy must not lift an item past the order that is waiting for it.
    if (mainBoard->CheckNeedItemForCompleteTheTask(product)) {
      cost = 1;
    } else {
      product = merge::MergeController::Instance().GetItemByShiftLevel(product, 1);
    }
  }

  // The last item takes the generator's own cell.
  const bool isLast = _health > 0 && _health <= cost;
  if (!isLast && !_gameField->IsHaveEmptyCells()) {
    _gameField->CreateNotEmptyCellBubble();
    return;
  }

  shell::PlayCue("click_on_spawner");
  Pay(cost);
  const Callback<Ref<Item>> onLanded = CheerLuck(row->RareItem, row->SuperRareItem);
  if (isLast) {
    // Reserving comes before removal: auto-spawners react to OnRemoveItem and count only cells
    // that are not reserved, so the freed cell stays for the last product.
    _gameField->ReservedCellUnderItem(this);
    _gameField->RemoveItem(this, true);
    _gameField->SpawnItem(this, product->GetSerializeData(), _cell, delay, onLanded);
  } else {
    _gameField->SpawnItem(this, product->GetSerializeData(), delay, onLanded);
  }
  _gameField->TryCreateAdditionalItemsForBattlePass(this, 0, true);
  if (isLast) ReturnFillerEnergy();
  OnSpawn.Raise();
}

void Spawner::Pay(int cost) {
  // The small stack counts items, so a spawn that costs 2 takes 1 from it but 2 from the big stack
  // and from limited health.
  DecrementSmallStack(1);
  DecrementBigStack(IsAutoSpawner() ? 1 : cost);
  // Must follow both decrements, since the freeze is worked out from what they leave.
  UpdateFreeze();
  // One source pays the whole cost: filler energy while there is some, otherwise the player, whom
  // an auto-spawner does not charge.
  if (_fillerEnergy > 0) {
    DecreaseFillerEnergy(cost);
  } else if (!IsAutoSpawner()) {
    Player().DecrementCountEnergy(cost, true);
  }
  DecreaseHealth(cost);
}

void Spawner::DecreaseHealth(int count) {
  // Stops at 0, because falling to -1 would turn a used-up generator into an endless one. A
  // negative health is left as it is.
  if (_health >= 0) _health = std::max(0, _health - count);
}

void Spawner::AddFillerEnergy(int count) {
  _fillerEnergy += count;
  UpdateVisualEnergyIcon(true);
  UpdateEffectParticle(true);
  PlayFillerEffect();
}

void Spawner::DecreaseFillerEnergy(int count) {
  _fillerEnergy = std::max(0, _fillerEnergy - count);
  UpdateVisualEnergyIcon(true);
  UpdateEffectParticle(true);
  // Energy that came from fillers is reported to the battle pass too.
  events::BattlePassActivitiesController::Instance()->OnDecrementEnergy(count);
}

void Spawner::ReturnFillerEnergy() {
  // Spawn calls this after the last item, so that unused filler energy goes back to the board as
  // items.
  if (_fillerEnergy > 0) _gameField->TryCreateFillerItemsAfterDestroying(this, GetFillersFor(_fillerEnergy));
}

}  // namespace game::board
