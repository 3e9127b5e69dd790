#pragma once

#include "game/prelude.h"

namespace game::board {

class Factory;
class GameField;
class IDraggedItem;
class Item;

// Polls the pointer for a board: a press captures what lies under it, a short way further the drag starts and the thing
// follows the pointer, and the lift drops it. Meanwhile it lights up what the thing would merge with or be fed to.
class DragModul : public Object {
 public:
  explicit DragModul(Ref<GameField> gameField) : _gameField(gameField) {}

  bool DragNow() const { return _dragNow; }
  void OnUpdate() { UpdateDragAndDrop(); }
  // The board is being hidden.
  void OnDisableModul() { EndDragItem(); }

 private:
  void UpdateDragAndDrop();
  void CapturedItem();
  void StartDragItem();
  void NowDragItem();
  void EndDragItem();
  void ReleasedItem();
  void OnRemoveItem();
  void UpdateMergeFx(Ref<Item> target);
  void UpdateFactoryFx(Ref<Factory> factory);

  Ref<GameField> _gameField;
  bool _mouseDown = false;
  Vec2 _startMousePosition;
  Ref<IDraggedItem> _draggableItem;
  Ref<Item> _availableForMergeItem;
  Ref<Factory> _availableFactory;
  bool _dragNow = false;
};

}  // namespace game::board
