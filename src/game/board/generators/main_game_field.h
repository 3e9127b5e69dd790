#pragma once

#include "game/board/game_field.h"

namespace game::board {

class BubbleItem;
class GameScreen;

// The player's own board. It is kept in the main board's document, has the storage button as a further place to drop
// things, carries the bubbles, and passes what happens on it to the tutorial, the box, the profile and the tournaments.
class MainGameField : public GameField {
 public:
  static void Describe(Fields<MainGameField>& fields);

  // Where to point the player. The name is "box" or "storage", or empty for the board itself.
  struct Place {
    std::string name;
    Ref<SceneObject> view;
  };

  void Init() override;
  void PrepareForSave() override;
  bool AvailableSave() const override { return _availablePrepareSave; }
  void Save() override;

  void EndDragItem(Ref<Item> item) override;
  bool CheckIsNewItem(Ref<Item> item) override;
  void OnMoveCompleteItem() override;
  void OnMoveCompleteToCell() override { OnMoveCompleteItem(); }
  void OnSpawnerDefrost() override;
  // Also those in the storage.
  void TryRemoveAdditionalItemsForBattlePass() override;
  // Those that have just come out of it.
  void BlinkItemsInStorage();
  void CreateStorageIsFilledBubble();
  void CreateNotFoundSpawnerBubble();

  // ---- Bubbles, which are hit before what lies under them

  void AddBubble(Ref<BubbleItem> bubble);
  void RemoveBubble(Ref<BubbleItem> bubble);
  Ref<SceneObject> GetItemObjectByPosition(Vec2 worldPosition) const override;
  Ref<IDraggedItem> GetNearestDraggedItem(Vec2 worldPosition) const override;

  // ---- What the orders need

  // The free generators and factories of the board, then those in the storage.
  std::vector<Ref<SpawningItemSettings>> GetSpawningSettingsForTasks() const;
  // They ask for more of it than lies free on the board.
  bool CheckNeedItemForCompleteTheTask(Ref<ItemSettings> settings) const;
  // They still lack a higher item of its chain.
  bool CheckNeedItemForCompleteTheTaskInTheFuture(Ref<ItemSettings> settings) const;

  // ---- Looking for generators

  // The highest item of the group that any of the player's generators gives.
  Ref<ItemSettings> GetMaxSpawnedItemFromGameFieldAndStorageByGroup(std::string_view groupName) const;
  // These count the generator and every lower level of its chain.
  bool CheckContainsSpawnerOrThisPairInStorage(Ref<ItemSettings> spawner) const;
  bool CheckContainsSpawnerOrThisPairInBox(Ref<ItemSettings> spawner) const;
  Ref<ItemSettings> GetSpawnerOrThisPairInStorage(Ref<ItemSettings> spawner) const;
  std::vector<Place> TryFindSpawnerOrHisPart(Ref<ItemSettings> spawner) const;

  // ---- For developers

  void CreateItemEditor(Ref<ItemSettings> settings);
  void CreateItemInBoxEditor(Ref<ItemSettings> settings);
  void RemoveItemEditor(int x, int y);
  void RemoveAllItems();
  // Spares generators, factories, lockers, and boxes that hold a generator or a factory.
  void OnRemoveAvailableItems();
  // Makes what the orders ask for.
  void MakeCompleteTasks();
  // The selected item.
  void OnMoveItemFromFieldToBoxItems();

 private:
  void InitLayers() override;
  void LoadGameField() override;
  void UpdateAfterLoad() override;
  void ReportEvents();
  void PutInBox(Ref<Item> item);

  bool TryPutInStorage(Ref<Item> item);
  bool TryAskToPutInStorage(Ref<Item> item);
  void PutInStorage(Ref<Item> item);
  void ReturnToCell(Ref<Item> item);
  Ref<BubbleItem> GetBubbleAt(Vec2 worldPosition) const;

  std::vector<Ref<BubbleItem>> _bubbleItems;
};

}  // namespace game::board
