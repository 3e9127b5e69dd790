/*
 * Puts items on the board, each at the nearest empty cell to some starting point. LaunchItem is
 * the shared path for items built from a record: the item takes its cell at once, flies there, and
 * the board drawing, the touch blocking and the caller's arrival callback follow on landing.
 * AddItem does the same for an item that already exists, with its own scaling. When no cell is
 * free, SpawnItem refuses, while the other routes raise the box event. Extras go through
 * SpawnExtraItem, whose landing step creates no further extras.
 */
#include <algorithm>

#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/items/battle_pass_bridge.h"
#include "game/board/settings/chip_settings.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

namespace {

constexpr float kBoxedScale = 0.3f;
// An item from outside shrinks to this for the first part of its flight.
constexpr float kIncomingScale = 0.8f;
// The rest of the flight, 0.4 of it, is spent growing back to full size.
constexpr float kShrinkShare = 0.6f;
constexpr int kDropFxOrderStep = 5;

// At 0.5 seconds per 300 units, 450 units take 0.75 s, 100 units are raised to the floor of 0.5 s,
// and 600 or more stay at 1 s.
float GetTimeFlight(float distance, float secondsPer300Units) {
  return std::clamp(distance / 300 * secondsPer300Units, 0.5f, 1.0f);
}

}  // namespace

float GameField::GetTimeAddItem(float distance) {
  return GetTimeFlight(distance, 0.3f);
}

// Gives the moment for the dust, at or a little before touchdown for flights of up to a second: a
// 0.5 s flight gives 0.45 s, a 1 s flight gives the full 1 s.
float GameField::GetTimeLanding(float flightTime) {
  return flightTime * (0.8f + 0.2f * flightTime);
}

// The item belongs to its cell from the start, and only its view flies there. A chip's extra items are left to
// `onArrive`.
Ref<Item> GameField::LaunchItem(const shell::Record& itemData, Ref<Cell> cell, Vec2 from, float delay, bool isSpawn,
                                Callback<Ref<Item>> onArrive) {
  const Ref<Item> item = CreateItemInCell(InCell(itemData, cell), false);
  if (!item) return nullptr;
  // The start position has to be set before the flight time is worked out, since that is measured
  // from the local position.
  item->SetGlobalPosition(from);
  item->EnableBlockRayCast(false);
  item->SetScale(0);

  const float time = GetTimeFlight(item->Node().LocalPosition().Length(), 0.5f);
  const auto land = [=, this] {
    DrawOnBoard(item);
    item->EnableBlockRayCast(true);
    onArrive(item);
  };
  // Scale and movement share one time and delay, so the item reaches full size just as it reaches
  // the centre.
  item->SASetScale(1, time, delay, {}, "ScaleItem");
  item->SAMoveToCenterCell(time, delay, {this, land}, "MoveItem");
  if (isSpawn) {
    // Just behind the item, which is still in the air when the dust rises.
    item->PlayDropFx(delay + GetTimeLanding(time), _restingLayer.name);
    // Raised at launch, so listeners get an item that is still in flight and blocks no touches
    // yet.
    OnSpawnItem.Raise(item);
  }
  return item;
}

// The item gets no cell here. It is shown small above the source cell, with touches off, and
// handed to the listeners of the event.
void GameField::SendItemToBox(const shell::Record& itemData, Ref<Cell> source) {
  const Ref<Item> item = CreateItem(itemData, source->GetDummy(), false);
  if (!item) return;
  item->SetScale(kBoxedScale);
  DrawOverBoard(item);
  item->EnableBlockRayCast(false);
  OnAddItemInBox.Raise(item);
}

// The parent must still stand in a cell, because the search starts from its coordinates. With no
// empty cell the overload below receives null and deals with it.
Ref<Item> GameField::SpawnItem(Ref<Item> parent, const shell::Record& itemData, float delay,
                               Callback<Ref<Item>> onComplete) {
  return SpawnItem(parent, itemData, GetNearestEmptyCell(parent->GetCell()->GetCoordinates()), delay, onComplete);
}

Ref<Item> GameField::SpawnItem(Ref<Item> parent, const shell::Record& itemData, Ref<Cell> cell, float delay,
                               Callback<Ref<Item>> onComplete) {
  // On a full board the caller gets null and `onComplete` is not called.
  if (!cell) {
    CreateNotEmptyCellBubble();
    return nullptr;
  }
  // Extras are launched first, from where the item has just landed, and the caller's callback runs
  // last.
  const auto onArrive = [this, onComplete](Ref<Item> item) {
    TryCreateAdditionalItemsAfterCreating(item);
    CheckNewItem(item);
    onComplete(item);
  };
  return LaunchItem(itemData, cell, parent->GetGlobalPosition(), delay, true, {this, onArrive});
}

// The search starts around `source`, but the flight starts at `from`; the two may differ.
void GameField::PlaceToolResult(Ref<ItemSettings> settings, Ref<Cell> source, Vec2 from, float delay) {
  if (const Ref<Cell> cell = GetNearestEmptyCell(source->GetCoordinates())) {
    LaunchItem(settings->GetSerializeData(), cell, from, delay, false, {});
  } else {
    SendItemToBox(settings->GetSerializeData(), source);
  }
  ResetHintModule();
}

// Unlike SpawnItem, a full board does not lose the item: it goes to the box.
void GameField::SpawnExtraItem(Ref<Item> parent, const shell::Record& itemData, float delay) {
  if (const Ref<Cell> cell = GetNearestEmptyCell(parent->GetCell()->GetCoordinates())) {
    LaunchItem(itemData, cell, parent->GetGlobalPosition(), delay, true, {this, &GameField::CheckNewItem});
  } else {
    SendItemToBox(itemData, parent->GetCell());
  }
}

void GameField::AddItem(Ref<Item> item, Vec2 worldPosition) {
  const Ref<Cell> cell = GetNearestEmptyCell(worldPosition);
  // Leaves before the item is tied to this field, so the listeners receive it as it came.
  if (!cell) return OnAddItemInBox.Raise(item);
  item->SetGameField(this);
  SetItemInCell(item, cell);
  item->SetMode(TypeMode::Default);
  item->Show(false);
  item->EnableBlockRayCast(false);

  const float time = GetTimeAddItem(item->Node().LocalPosition().Length());
  // Runs when the shrinking ends. In a 0.5 s flight the item shrinks for 0.3 s and grows for 0.2
  // s, so both parts fill the flight exactly.
  const auto grow = [item, time] { item->SASetScale(1, (1 - kShrinkShare) * time, 0, {}, "ScaleItemOut"); };
  const auto land = [this, item] {
    DrawOnBoard(item);
    item->EnableBlockRayCast(true);
    if (item->GetTypeItem() == TypeItem::Spawner) ForceUpdateHintPair();
  };
  item->SASetScale(kIncomingScale, kShrinkShare * time, 0, {item, grow}, "ScaleItemIn");
  item->SAMoveToCenterCell(time, 0, {this, land}, "MoveItem");
  item->PlayDropFx(GetTimeLanding(time), _restingLayer.name, _restingLayer.order - kDropFxOrderStep);

  // Done at launch rather than on landing; the item already has its cell when the board is saved.
  if (CheckIsNewItem(item)) item->SetIsNewItem(true);
  InvokeAddItem(item);
  ResetHintModule();
  Save();
}

void GameField::TryCreateAdditionalItemsAfterCreating(Ref<Item> parent, float delay) {
  const Ref<ChipSettings> chip = parent->ItemSettings().As<ChipSettings>();
  if (!chip) return;
  for (const AdditionalItemData& extra : chip->GetAdditionalItemsAfterCreating()) {
    shell::Record itemData = extra.GetItemSettings()->GetSerializeData();
    // The web flag comes from the chip's list and replaces any value in the item's own record.
    shell::DictionaryExtensions::AddOrOverwrite(itemData, "isLockedWeb", extra.IsWeb());
    SpawnExtraItem(parent, itemData, delay);
  }
}

void GameField::TryCreateFillerItemsAfterDestroying(Ref<Item> parent, const std::vector<Ref<ItemSettings>>& fillers,
                                                    float delay) {
  // SpawnExtraItem reads the parent's cell, so this must run while the parent still has one.
  if (!parent->GetCell()) return;
  for (const Ref<ItemSettings>& settings : fillers) {
    if (settings) SpawnExtraItem(parent, settings->GetSerializeData(), delay);
  }
}

void GameField::TryCreateAdditionalItemsForBattlePass(Ref<Item> parent, float delay, bool isSpawn) {
  // Leaving out the battle pass items themselves keeps one from bringing forth another through
  // here.
  if (!IsMainField() || parent->GetTypeItem() == TypeItem::BattlepassFieldItem) return;
  if (isSpawn) {
    BattlePassBridge::PayOwedPoints(parent, delay);
  } else if (const Ref<ItemSettings> settings = BattlePassBridge::TakeItemForMerge()) {
    SpawnExtraItem(parent, settings->GetSerializeData(), delay);
  }
}

}  // namespace game::board
