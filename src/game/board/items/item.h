#pragma once

#include "engine/input/handlers.h"
#include "game/board/coordinates.h"
#include "game/board/i_dragged_item.h"
#include "game/board/settings/item_settings.h"
#include "game/shell/helpers/record.h"
#include "game/shell/tweens/ltd_manager.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine
namespace game::ui {
class SAnimation;
}

namespace game::board {

class Cell;
class GameField;
class ItemBox;
class ItemChecker;
class ItemForGameField;
class ItemWeb;

// The view and logic of one item, and the base of every kind. On a board it is bound with `SetGameField`, initialised
// from a record and placed in a cell; as a picture in an order, a reward or the storage it is initialised from names
// and made `NotInteractive`. It owns its add-ons (crown, web, box, tick, effects) and its tweens: a new animation of
// one sort takes the place of the running one, whose completion is then never called.
class Item : public IDraggedItem, public PointerPressHandler {
 public:
  // The keys that every record has.
  struct ParsedData {
    TypeItem typeItem = TypeItem::None;
    std::string groupName;
    std::string itemName;
    std::string settingName;
    Coordinates coordinates;
  };

  static void Describe(Fields<Item>& fields);

  // The footprint in cells: to the right of the anchor cell, and down from it.
  board::ItemSize ItemSize{1, 1};

  // ---- Creation and the record

  // A kind that overrides one of these keeps the other visible with `using Item::Init`.
  virtual void Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName);
  virtual void Init(const shell::Record& itemData);
  virtual shell::Record GetSerializeData() const;
  std::string Serialize() const;
  static ParsedData ParseItemData(const shell::Record& itemData);
  static ParsedData ParseItemData(std::string_view text);

  Ref<board::ItemSettings> ItemSettings() const { return _itemSettings; }
  // The kind of its settings.
  TypeItem GetTypeItem() const;
  // The template's name, in lower case.
  std::string GetName() const;
  Ref<Item> GetItem() override { return this; }
  Vec2 GetSize() const override { return _size; }

  // ---- Its place

  virtual void SetGameField(Ref<GameField> gameField);
  Ref<GameField> GetGameField() const { return _gameField; }
  // Marks the item as meant for the board of that name.
  virtual void SetForGameField(const std::string& name);
  void SetCell(Ref<Cell> cell);
  Ref<Cell> GetCell() const { return _cell; }
  void ForgetCell() { _cell = nullptr; }
  // The whole footprint, the anchor cell included.
  void SetOverlappedCells(std::vector<Ref<Cell>> cells) { _overlappedCells = std::move(cells); }
  const std::vector<Ref<Cell>>& GetOverlappedCells() const { return _overlappedCells; }
  void ForgetOverlappedCells() { _overlappedCells.clear(); }
  // Keeps its place on the screen.
  void SetParent(NodeRef parent) { Node().SetParent(parent); }
  void SetTag(std::string tag) { Node().SetTag(std::move(tag)); }
  const std::string& GetTag() const { return Node().Tag(); }

  // ---- What it may do

  virtual bool IsAvailableSelect() const { return true; }
  bool CheckAvailableDrag() const override { return false; }
  virtual bool IsAvailableMerge() const { return true; }
  virtual bool IsSwampAvailable() const { return false; }
  virtual bool IsAvailableForTask() const { return true; }
  virtual bool IsAvailableLockedWeb() const { return true; }
  virtual bool IsAvailableInBox() const { return true; }
  virtual bool IsPressingAvailable() const;

  // ---- Locks and modes

  void SetLockWeb(bool value) { _isLockWeb = value; }
  bool GetLockWeb() const { return _isLockWeb; }
  void SetInBox(bool value) { _inBox = value; }
  bool GetInBox() const { return _inBox; }
  // Neither under a web nor in a box.
  bool IsFree() const { return !_isLockWeb && !_inBox; }
  virtual void ShowLockedWeb(bool smoothly);
  virtual void HideLockedWeb(bool smoothly);
  virtual void ShowBox(bool smoothly);
  virtual void HideBox(bool smoothly);
  // Told of every merge on its board, with the coordinates of the result.
  virtual void TryUnlockBox(Coordinates coordinates);
  void SetLockInteractable(bool value);
  bool GetLockEnable() const { return _lockInteractable; }
  virtual void SetMode(TypeMode mode) { _typeMode = mode; }
  virtual TypeMode GetMode() const { return _typeMode; }

  // ---- Selection and orders

  void SetSelect(bool value);
  bool GetSelect() const { return _selected; }
  bool GetDrag() const { return _dragNow; }
  void CompletedToTaskState(bool smoothly);
  void NotCompletedToTaskState(bool smoothly);
  bool IsCompleteState() const { return _isCompleteState; }
  bool ReservedForTasks() const { return _reservedForTasks; }
  void SetReservedForTasks(bool value) { _reservedForTasks = value; }
  bool IsNewItem() const { return _isNewItem; }
  void SetIsNewItem(bool value) { _isNewItem = value; }
  // Where it came from, such as "storage".
  void SetMarker(std::string marker) { _marker = std::move(marker); }
  const std::string& GetMarker() const { return _marker; }

  // ---- Time

  virtual void UpdateTimeAfterLoad(double /*seconds*/) {}
  virtual void UpdateTimeAfterStorage(double /*seconds*/) {}
  // Live time is counted in orders that were made while the item lay on the main board.
  virtual void IncrementLiveTime() {}
  virtual int GetLiveTime() const { return 0; }

  // ---- Input, and news from the board

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  virtual void OnTouchDown();
  virtual void OnTouchUp();
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  void OnCaptured() override {}
  void OnReleased() override {}
  void OnStartDrag() override;
  void OnEndDrag() override;
  // Ends a drag with no drop.
  void CancelDrag() { _dragNow = false; }
  virtual void OnMerge();
  virtual void OnMoveCompleteToCell();
  virtual void OnReadyForInteraction() {}

  // ---- Removal

  // The board forgets the item first. `onComplete` runs when the view has been destroyed.
  virtual void Remove(bool smoothly, Action onComplete = {});
  bool GetWillBeRemove() const { return _willBeRemove; }
  void MarkWillBeRemove() { _willBeRemove = true; }
  void CallOnRemoveEvent() { OnRemove.Raise(); }

  // ---- Sorting and hits

  virtual void SetSortingLayer(std::string_view layer);
  virtual void SetSortingOrder(int order);
  void SetSortingLayerAndOrder(std::string_view layer, int order);
  std::string GetSortingLayer() const;
  int GetSortingOrder() const;
  void SetEnableOverrideSorting(bool value);
  void EnableBlockRayCast(bool value);
  bool GetEnableBlockRayCast() const override;

  // ---- Showing

  virtual void Show(bool smoothly, float time = kShowTime, float delay = 0, Action onComplete = {});
  virtual void Hide(bool smoothly, float time = kShowTime, float delay = 0, Action onComplete = {});
  void SetAlpha(float alpha);
  void SetAlpha(float alpha, float time, float delay, Action onComplete = {}, Ease ease = Ease::Linear);
  static constexpr float kShowTime = 0.2f;

  // ---- Moving. The "SA" forms are eased by the curve asset of the given name.

  bool IsMove() const { return _isMove; }
  void MoveToLocalPosition(Vec2 position, float time, float delay, Action onComplete = {}, Ease ease = Ease::Linear);
  void MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, float angle,
                                float curveLength, Ease ease);
  void SAMoveLocal(Vec2 position, float time, float delay, Action onComplete, std::string_view curve);
  void MoveToCenterCell(Action onComplete = {});
  void SAMoveToCenterCell(float time, float delay, Action onComplete, std::string_view curve);
  void SetLocalPosition(Vec2 position);
  void SetLocalPositionByGlobal(Vec2 position);
  void SetGlobalPosition(Vec2 position) override { SetLocalPositionByGlobal(position); }
  Vec2 GetGlobalPosition() const override { return Node().WorldPosition(); }
  void TryCancelSaMove();
  static float GetTimeMoveByDistance(Vec2 from, Vec2 to);
  static float GetTimeMoveByDistance2(Vec2 from, Vec2 to);

  // ---- Scaling and turning

  void SetScale(float scale);
  void SetScale(float scale, float time, float delay, Action onComplete = {}, Ease ease = Ease::Linear);
  void SASetScale(float scale, float time, float delay, Action onComplete, std::string_view curve);
  void TryCancelSaScale();
  void SetScaleRoot(float scale);
  void SetScaleRoot(float scale, float time, float delay, Action onComplete = {}, Ease ease = Ease::Linear);
  void SetScaleIcon(float scale);
  void SetScaleIcon(float scale, float time, float delay, Action onComplete = {}, Ease ease = Ease::Linear);
  void SetLocalEulerAnglesZ(float angle);
  void SetLocalEulerAnglesZ(float angle, float time, float delay, Action onComplete = {}, Ease ease = Ease::Linear);

  // ---- Drawing the player's eye

  void StartBlinkRoot(float downScale, float upScale, float time, Action onComplete = {});
  void BlinkInStorage();
  virtual void StarHelpAnimation(Vec2 direction);
  virtual void StarDragAnimation(Vec2 direction, float time, float delay, Ease ease);
  virtual void StopHelpAnimation();
  void PlayPointerDownAnimation();
  void PlayPointerUpAnimation();

  // ---- Effects. An empty layer stands for the item's own, a negative order for just behind the item.

  void PlayDropFx(float delay, const std::string& layer = {}, int order = -1);
  void PlayTakeFx(float delay, const std::string& layer = {}, int order = -1);
  void PlayMergeAvailableFx();
  void StopMergeAvailableFx();
  void PlayTrailFx();
  void StopTrailFx();
  // These hand the effect to the item's parent, so that it can die away after the item has gone.
  void TryAttackMergeAvailableFx();
  void TryAttackTrailFx();

 protected:
  static constexpr float kDoubleClickWindow = 0.5f;

  // An override calls these first.
  void Tick() override;
  void WhenEnabled() override { _enabled = true; }
  void WhenDisabled() override;

  virtual void CreateCrownIfNeed();

  // ---- Steps that most kinds share

  // Takes "isLockedWeb" and "inBox" from the record and shows the covers at once.
  void ReadCovers(const shell::Record& itemData);
  void WriteCovers(shell::Record& itemData) const;
  // Stores the mode. A picture is locked and loses its tick; an item on a board is unlocked.
  void SetModeAndLock(TypeMode mode);
  // Counts a tap, and tells whether the item was tapped before since it was selected or dragged.
  bool CountPress() { return ++_countPress >= 2; }
  // An instance of that template of the items folder, such as "Clock", under the add-on parent.
  Ref<SceneObject> CreateAddOn(std::string_view name);
  // Moves an add-on into the bottom right corner, at its present scale.
  void PlaceInCorner(NodeRef addOn);
  // Plays that effect once, and then destroys it.
  void PlayBurst(std::string_view path, NodeRef parent, const std::string& layer, int order);
  // Destroys the item once it is hidden.
  void HideAndDestroy(bool smoothly, Action onComplete);
  void DestroyAfter(float seconds, Action onComplete);

  // Scaled by showing, hiding, presses and blinks.
  Ref<SceneObject> _root;
  // The parent of the add-ons.
  Ref<SceneObject> _dummy;
  Ref<SceneObject> _icon;
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  Ref<GameField> _gameField;
  bool _wasInitialized = false;
  bool _isPointerDown = false;
  TypeMode _typeMode = TypeMode::Default;
  Vec2 _size;
  Ref<Cell> _cell;
  std::vector<Ref<Cell>> _overlappedCells;
  Vec2 _initIconPosition;
  float _timeDoubleClick = 0;
  bool _lockInteractable = false;
  std::string _forGameField;
  std::string _marker;
  bool _dragNow = false;
  bool _enabled = false;
  bool _selected = false;
  int _countPress = 0;
  bool _willBeRemove = false;
  shell::LtdManager _ltdManager;
  bool _isLockWeb = false;
  bool _inBox = false;

 private:
  void InitBase(const std::string& groupName, const std::string& settingName);
  void CreateWeb(bool isShown);
  void CreateBox(bool isShown);
  void CancelMove();
  // Starts a move, and gives what must run at its end.
  Action BeginMove(Action onComplete);
  Action ThenArriveInCell(Action onComplete);

  Ref<board::ItemSettings> _itemSettings;
  bool _reservedForTasks = false;
  bool _isMove = false;
  bool _isCompleteState = false;
  bool _isNewItem = false;
  bool _playedMergeAvailableFx = false;
  std::shared_ptr<ui::SAnimation> _saMove;
  std::shared_ptr<ui::SAnimation> _saScale;
  Ref<ItemChecker> _itemChecker;
  Ref<ItemForGameField> _itemForGameField;
  Ref<ItemWeb> _itemWeb;
  Ref<ItemBox> _itemBox;
  Ref<SceneObject> _mergeAvailableFx;
  Ref<SceneObject> _trailFx;
};

}  // namespace game::board
