#pragma once

#include <array>
#include <map>

#include "game/board/coordinates.h"
#include "game/board/i_container_items.h"
#include "game/board/items/item.h"
#include "game/merge/search_data.h"

namespace game::merge {
class MergeSettings;
}  // namespace game::merge
namespace game::ui {
class Bubble;
class FactoryBubble;
class SimpleBubble;
}  // namespace game::ui

namespace game::board {

class CellSelectionPointer;
class DragModul;
class Factory;
class HintModul;
class MergeSoundModul;
class SelectModul;
class Spawner;
class SpawningItemSettings;

NAMED_ENUM(TypeField, None, Main, Summer, CraftsFair, MinstrelFestival, Dig);

using Items = std::vector<Ref<Item>>;
// An item to drag, and one to drop it on.
using ItemPair = std::array<Ref<Item>, 2>;
using Cells = std::vector<Ref<Cell>>;

// A board: a grid of cells and the items on them. It makes, places and removes items, resolves drops, shows speech
// bubbles, and tells the rest of the game what happened through its events. A subclass says in which layers it draws,
// how it loads and saves, and which items are new; the class is not abstract only so that the board template can
// name it.
//
// Every item is anchored on exactly one cell, and every cell of its footprint names it as its overlapping item. Queries
// walk the cells in template order, which breaks every tie.
class GameField : public Component, public IContainerItems {
 public:
  static void Describe(Fields<GameField>& fields);

  GameField();
  ~GameField() override;

  // Both also while the board is being loaded.
  Event<Ref<ItemSettings>> OnCreateItem;
  Event<Ref<Item>> OnCreateItemObject;
  Event<Ref<ItemSettings>> OnRemoveItem;
  Event<Ref<ItemSettings>> OnForgetItem;
  Event<> OnStartDragItem;
  Event<> OnEndDragItem;
  // The dragged item and its target: both are off the board, and the result is not yet on it.
  Event<Ref<Item>, Ref<Item>> OnStartMerge;
  Event<Ref<Item>> OnMerge;
  Event<Ref<Item>> OnSpawnItem;
  Event<Ref<Item>> OnTransitionItem;
  Event<Ref<Item>> OnAddItem;
  // The item found no empty cell. The listener takes it over.
  Event<Ref<Item>> OnAddItemInBox;
  // The price in stars.
  Event<int> OnSellItem;
  // None when the selection is cleared.
  Event<Ref<Cell>> OnSelectCell;

  void InvokeOnCreateItem(Ref<ItemSettings> settings) { OnCreateItem.Raise(settings); }
  void InvokeOnCreateItemObject(Ref<Item> item) { OnCreateItemObject.Raise(item); }
  void InvokeOnRemoveItem(Ref<ItemSettings> settings) { OnRemoveItem.Raise(settings); }
  void InvokeOnForgetItem(Ref<ItemSettings> settings) { OnForgetItem.Raise(settings); }
  void InvokeOnStartDragItem() { OnStartDragItem.Raise(); }
  void InvokeOnEndDragItem() { OnEndDragItem.Raise(); }
  void InvokeOnMerge(Ref<Item> item) { OnMerge.Raise(item); }
  void InvokeAddItem(Ref<Item> item) { OnAddItem.Raise(item); }

  // ---- Life

  virtual void Init();
  // Before `Init`: cuts the grid down to that many columns and rows, and centres the board in its parent.
  void ResizeBoard(int width, int height);
  // For the screen or dialog that shows the board.
  void OnEnableGameField();
  void OnDisableGameField();
  void OnReadyForInteraction();

  TypeField GetTypeField() const { return _typeField; }
  bool IsMainField() const { return _typeField == TypeField::Main; }
  bool WasLoadedGameField() const { return _wasLoadedGameField; }
  bool WasInitialize() const { return _wasInitialize; }
  bool IsDragNow() const;

  virtual void PrepareForSave() {}
  virtual bool AvailableSave() const { return _availablePrepareSave; }
  // Called after every change.
  virtual void Save() {}
  // The record of every item, as `BuildGameField` takes them.
  std::vector<std::string> SerializeItems() const;

  // Whether an item that has just been made is the first of its sort.
  virtual bool CheckIsNewItem(Ref<Item> /*item*/) { return false; }
  virtual void OnMoveCompleteItem() {}
  virtual void OnMoveCompleteToCell() {}
  virtual void OnSpawnerDefrost() {}
  void IncrementItemsLiveTime();

  // ---- Layers

  // Holds speech bubbles and the item that is being dragged.
  Ref<SceneObject> GetOverGameFieldLayer() const { return _overGameFieldLayer; }
  Vec2 SizeOverGameFieldLayer() const { return _sizeOverGameFieldLayer; }
  const std::string& GameFieldLayerName() const { return _restingLayer.name; }
  int GameFieldSortingOrder() const { return _restingLayer.order; }
  const std::string& OverGameFieldLayerName() const { return _movingLayer.name; }
  int OverGameFieldSortingOrder() const { return _movingLayer.order; }
  const std::string& BubbleLayer() const { return _bubbleLayer.name; }
  int BubbleOrder() const { return _bubbleLayer.order; }
  void DrawOnBoard(Ref<Item> item) const;
  void DrawOverBoard(Ref<Item> item) const;

  // ---- Making items. Each gives none when the record names no known item.

  // The view alone, in no cell.
  Ref<Item> CreateItem(const shell::Record& itemData, NodeRef parent, bool smoothly, float time = Item::kShowTime,
                       float delay = 0);
  // In the cell that the record names. `onComplete` runs when the item has settled there.
  Ref<Item> CreateItemInCell(const shell::Record& itemData, bool smoothly, float time = Item::kShowTime,
                             float delay = 0, Callback<Ref<Item>> onComplete = {},
                             bool needCreateAdditionalItems = false);
  Ref<Item> CreateItemInRandomCell(const shell::Record& itemData, bool smoothly, float time = Item::kShowTime,
                                   float delay = 0);
  // In a random empty cell, with a chip's extra items.
  Ref<Item> CreateItem(Ref<ItemSettings> settings, bool smoothly, float time = Item::kShowTime, float delay = 0);
  // A copy of the record that names this cell.
  static shell::Record InCell(shell::Record itemData, Ref<Cell> cell);

  // ---- Placing and removing

  void SetItemInCell(Ref<Item> item, Ref<Cell> cell);
  // Anchors the item on the cell, and lets it glide there over the other items.
  void MoveItemToCell(Ref<Item> item, Ref<Cell> cell);
  Cells GetOverlappedCells(Ref<Cell> cell, Ref<Item> item) const;
  // Frees the item's cells. It stays in the scene, and still remembers where it lay.
  void ForgetItem(Ref<Item> item);
  void RemoveItem(Ref<Item> item, bool smoothly, Action onComplete = {});
  void ReservedCellUnderItem(Ref<Item> item);
  // Replaces the target with an item of those settings.
  void TransitionItem(Ref<Item> target, Ref<ItemSettings> settings);
  virtual void SellItem(Ref<Item> item);
  virtual void TryRemoveAdditionalItemsForBattlePass();

  // ---- Drops

  virtual void EndDragItem(Ref<Item> item);
  void MergeItem(Ref<Item> dragged, Ref<Item> target);
  // `a` flies to `b`, and the two become an item of the given settings.
  void ForceMergeItem(float delay, Ref<Item> a, Ref<Item> b, Ref<ItemSettings> result);
  void SwapItem(Ref<Item> dragged, Ref<Item> target);
  void TryUnlockBoxOnItem(Coordinates coordinates);

  // ---- Items that fly in

  // Into the empty cell nearest to the parent, or the given one. A full board says so and gives none. The item is on
  // the board at once; `onComplete` runs when it has landed.
  Ref<Item> SpawnItem(Ref<Item> parent, const shell::Record& itemData, float delay = 0,
                      Callback<Ref<Item>> onComplete = {});
  Ref<Item> SpawnItem(Ref<Item> parent, const shell::Record& itemData, Ref<Cell> cell, float delay = 0,
                      Callback<Ref<Item>> onComplete = {});
  // Takes an item made elsewhere into the empty cell nearest to the position.
  void AddItem(Ref<Item> item, Vec2 worldPosition);
  // Makes the item at that cell and hands it to the listener of `OnAddItemInBox`.
  void SendItemToBox(const shell::Record& itemData, Ref<Cell> source);
  void TryCreateAdditionalItemsAfterCreating(Ref<Item> parent, float delay = 0);
  void TryCreateFillerItemsAfterDestroying(Ref<Item> parent, const std::vector<Ref<ItemSettings>>& fillers,
                                           float delay = 0);
  void TryCreateAdditionalItemsForBattlePass(Ref<Item> parent, float delay, bool isSpawn);
  // How long an item takes to fly that far into a cell from outside the board, and when in a flight it touches down.
  static float GetTimeAddItem(float distance);
  static float GetTimeLanding(float flightTime);

  // ---- Selection and hints

  void SelectCell(Ref<Cell> cell);
  void ResetHintModule();
  void UpdateTimeHintModule(float seconds);
  void ForceUpdateHintPair();
  void TryStopHintAnimationBeforeMerge(Ref<Item> item);

  // ---- Speech bubbles. There is one at a time; while it shows, a request gives none.

  Ref<ui::Bubble> Bubble() const { return _bubble; }
  Ref<ui::SimpleBubble> CreateSimpleBubble(NodeRef anchor, Vec2 position, int textId);
  Ref<ui::SimpleBubble> CreateSimpleBubble(NodeRef anchor, Vec2 position, const std::string& text);
  Ref<ui::SimpleBubble> CreateBoardFull(NodeRef anchor, Vec2 position);
  void CreateNotEmptyCellBubble();
  void CreateNotAccessibleBubble();
  void OpeningAnotherChestBubble();
  void CreateMaxLevelItemsBubble(Ref<Item> item);
  void CreateNewItemBubble(Ref<Item> item);
  void CreateLuckBubble(Ref<Item> item);
  void CreateSuperLuckBubble(Ref<Item> item);
  void CreateFillerBubble(int count, Vec2 worldPosition);
  void CreatePortalBubble(Ref<Item> item);
  void CreateFactoryIEmpty(Ref<Item> item);
  void CreateFactoryIsBusy(Ref<Item> item);
  void CreateNotAvailableFactory(Ref<Item> item);
  void CheckNewItem(Ref<Item> item);
  // The point of the over-board layer that lies so far above the item's cell.
  Vec2 GetPositionAboveCell(Ref<Item> item, float height = kBubbleHeight) const;
  static constexpr float kBubbleHeight = 50;

  // ---- Cells. An empty one is not reserved either.

  const Cells& GetCells() const { return _cells; }
  int GetWidthField() const { return _widthField; }
  int GetHeightField() const { return _heightField; }
  bool IsHaveCell(Coordinates coordinates) const { return _fieldMatrix.contains(coordinates); }
  Ref<Cell> GetCell(Coordinates coordinates) const;
  Ref<Cell> GetNearestCell(Vec2 worldPosition) const;
  // With the cells of items of these kinds.
  Cells GetEmptyCells(const std::vector<TypeItem>& skipTypes = {}) const;
  bool IsHaveEmptyCells() const;
  Ref<Cell> GetEmptyRandomCell() const;
  Ref<Cell> GetNearestEmptyCell(Coordinates coordinates) const;
  Ref<Cell> GetNearestEmptyCell(Vec2 worldPosition) const;
  static Cells SortCellByDistance(Coordinates coordinates, Cells cells);
  static Cells SortCellByDistance(Vec2 worldPosition, Cells cells);
  static float CalculateDistanceBetweenCoordinates(Coordinates a, Coordinates b);
  // Diagonals included.
  std::vector<Coordinates> GetNeighboringCoordinates(Coordinates coordinates) const;
  Cells GetNeighboringCells(Ref<Cell> cell) const;
  // Those that no locker covers.
  Cells GetUnlockedCells() const;
  // The object of the cell at that point.
  virtual Ref<SceneObject> GetItemObjectByPosition(Vec2 worldPosition) const;
  // The share of the unlocked cells that hold an item in play.
  float GetBoardFullness() const;

  // ---- Items

  Items GetAllItems() const;
  bool HasItem(Ref<Item> item) const;
  Items GetItemsWhere(FunctionView<bool(Item&)> test) const;
  // These two walk the cells and list nothing, for the questions that the searches ask while nothing happens.
  Ref<Item> FindItemWhere(FunctionView<bool(Item&)> test) const;
  int CountItemsWhere(FunctionView<bool(Item&)> test) const;
  Items GetItems(const std::vector<TypeItem>& types) const;
  Items GetItems(Ref<ItemSettings> settings) const;
  Items GetItems(bool skipLockInWeb, bool skipInBox) const;
  Items GetItems(std::string_view itemName) const;
  template <class T>
  std::vector<Ref<T>> GetItemsByType(TypeItem type) const {
    std::vector<Ref<T>> found;
    for (const Ref<Item>& item : GetItems(std::vector{type})) {
      if (const Ref<T> match = item.As<T>()) found.push_back(match);
    }
    return found;
  }
  Items GetItemsByMergeGroups(const std::vector<std::string>& groupNames) const;
  Ref<Item> GetItem(Ref<ItemSettings> settings) const;
  Items GetAllItemsAvailableForDrag() const;
  bool CheckContainedItemSettings(Ref<ItemSettings> settings) const { return GetCountItems(settings) > 0; }
  int GetCountItemSettingsContainsInField(Ref<ItemSettings> settings, bool skipLockWeb, bool skipLockBox) const;
  Ref<ItemSettings> GetItemSettingsWithMaxLevel(Ref<merge::MergeSettings> group) const;
  int GetMaxLiveTimeByItemSettings(Ref<ItemSettings> settings) const;
  virtual Ref<IDraggedItem> GetNearestDraggedItem(Vec2 worldPosition) const;

  std::vector<Ref<Spawner>> GetAllSpawners() const;
  // The first generator that spawns anything of the item's chain.
  Ref<Spawner> GetSpawnerSpawnItem(Ref<ItemSettings> settings) const;
  // Of generators and factories.
  std::vector<Ref<SpawningItemSettings>> GetAllSpawnerSettings() const;
  // The highest pair of parts that lead to this generator; empty when there is none.
  Items TryFindSpawnerParts(Ref<ItemSettings> spawnerSettings) const;

  // Up to two items of these settings, those that the player can move first.
  Items GetMergePair(Ref<ItemSettings> settings) const;
  // Every pair of an item to drag and an item to drop it on.
  std::vector<Items> GetItemsAvailableForMerge(bool skipDragNow, bool skipCompleteToTask) const;
  // The same, into a list that the caller keeps, for a search that runs again and again while the board is idle.
  void CollectPairsAvailableForMerge(bool skipDragNow, bool skipCompleteToTask, std::vector<ItemPair>& pairs) const;
  // What the item would merge with or act on, and the factory that would take it, if it were dropped where it is.
  Ref<Item> GetAvailableMergeItem(Ref<Item> item) const;
  Ref<Factory> GetAvailableFactory(Ref<Item> item) const;
  // The next step towards an item, with the items or the generator that it concerns.
  std::optional<merge::SearchData> SearchItem(Ref<ItemSettings> settings, merge::SearchFilter filter) const;

  std::vector<Ref<ItemSettings>> GetAllItemsSettings() const override;
  int GetCountItems(Ref<ItemSettings> settings) const override;
  bool IsHaveAvailableItem(Ref<ItemSettings> settings) const override;
  bool IsHaveAvailableMergePair(Ref<ItemSettings> settings) const override;
  bool IsHaveAvailableSpawnerForSpawn(Ref<ItemSettings> settings) const override;
  bool IsHaveAvailableTransitionItem(Ref<ItemSettings> settings) const override;

 protected:
  struct Layer {
    std::string name;
    int order = 0;
  };

  // Sets the three layers.
  virtual void InitLayers() {}
  // The layers of a board inside a dialog: the items just above the dialog, and what is dragged and the bubbles above
  // them.
  void SetLayersAboveDialog(int dialogOrder);
  // Builds the items, and sets `_wasLoadedGameField` and `_availablePrepareSave`.
  virtual void LoadGameField() {}
  virtual void UpdateAfterLoad() {}
  // A record that is damaged, or whose place is missing or taken, is skipped.
  void BuildGameField(const std::vector<std::string>& itemsData);

  void Tick() override { Update(); }
  virtual void Update();

  TypeField _typeField = TypeField::None;
  int _widthField = 7;
  int _heightField = 9;
  Ref<SceneObject> _rectTransform;
  Ref<SceneObject> _cellsContainer;
  Ref<SceneObject> _overGameFieldLayer;
  Cells _cells;
  Layer _restingLayer;
  Layer _movingLayer;
  Layer _bubbleLayer;
  bool _availablePrepareSave = false;
  bool _wasLoadedGameField = false;
  bool _wasInitialize = false;

 private:
  void InitCells();
  bool CanLoadItem(const shell::Record& itemData) const;
  void LoadSelectionPointer();
  Ref<Item> MakeItem(const shell::Record& itemData, NodeRef parent, bool smoothly, float time, float delay);
  void SettleNewItem(Ref<Item> item, Ref<Cell> cell, bool needCreateAdditionalItems, Callback<Ref<Item>> onComplete);
  void ClearCellsOf(Ref<Item> item);

  bool TryScissorsAction(Ref<Item> item, Ref<Item> target);
  bool TryDuplicatorAction(Ref<Item> item, Ref<Item> target);
  bool TryFillerAction(Ref<Item> item, Ref<Item> target);
  bool TryFactoryAction(Ref<Item> item, Ref<Item> target);
  void ScissorsItem(Ref<Item> scissors, Ref<Item> target);
  void DuplicateItem(Ref<Item> duplicator, Ref<Item> target);
  void FillerItem(Ref<Item> filler, Ref<Item> target);
  void FactoryItem(Ref<Factory> factory, Ref<Item> item);
  void RefuseMerge(Ref<Item> dragged, Ref<Item> target);
  void PrepareMerge(Ref<Item> dragged, Ref<Item> target);
  void CompleteMerge(Ref<Item> dragged, Ref<Item> target, Ref<ItemSettings> result, bool isForced);

  Ref<Item> LaunchItem(const shell::Record& itemData, Ref<Cell> cell, Vec2 from, float delay, bool isSpawn,
                       Callback<Ref<Item>> onArrive);
  void PlaceToolResult(Ref<ItemSettings> settings, Ref<Cell> source, Vec2 from, float delay);
  void SpawnExtraItem(Ref<Item> parent, const shell::Record& itemData, float delay);

  Ref<ui::Bubble> CreateBubble(std::string_view name, NodeRef anchor, Vec2 position);
  Ref<ui::SimpleBubble> CreateSimpleBubble(std::string_view name, NodeRef anchor, Vec2 position,
                                           const std::optional<std::string>& text, bool needMakeSafePosition);
  void CreateFactoryBubble(Ref<Item> item, int textId, void (ui::FactoryBubble::*enableState)());
  void RaiseBubble(bool needMakeSafePosition);

  std::map<Coordinates, Ref<Cell>> _fieldMatrix;
  Ref<CellSelectionPointer> _cellSelectionPointer;
  Ref<ui::Bubble> _bubble;
  Vec2 _sizeOverGameFieldLayer;
  std::unique_ptr<HintModul> _hintModul;
  std::unique_ptr<MergeSoundModul> _mergeSoundModul;
  std::unique_ptr<SelectModul> _selectModul;
  std::unique_ptr<DragModul> _dragModul;
};

}  // namespace game::board
