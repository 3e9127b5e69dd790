#pragma once

#include "game/board/coordinates.h"

namespace engine {
class Image;
}

namespace game::board {

class Item;

// One square of a board, and what lies on it. An item is anchored on one cell, the top left of its footprint, and
// covers every cell of the footprint, the anchor included.
class Cell : public Component {
 public:
  static void Describe(Fields<Cell>& fields);

  // Called once by the board, when it builds its map of cells.
  void Init();

  // Both lift the reservation. `SetItem` also parents the item to the cell, leaving it where it is on the screen.
  void SetItem(Ref<Item> item);
  void SetOverlappingItem(Ref<Item> item);
  void ForgetItem();
  void ForgetOverlappingItem();
  Ref<Item> GetItem() const { return _item; }
  Ref<Item> GetOverlappingItem() const { return _overlappingItem; }
  // Reserved or not.
  bool IsEmpty() const { return !_item && !_overlappingItem; }

  // A reserved cell is held free for an item that is about to arrive.
  bool GetReserved() const { return _reserved; }
  void SetReserved(bool reserved) { _reserved = reserved; }

  // The selection is the anchored item's.
  bool GetSelect() const;
  void SetSelect(bool value);

  // The background that tells that the item is ready for an order, and back.
  void EnableCompleteSubstrate();
  void EnableDefaultSubstrate();

  Coordinates GetCoordinates() const { return _coordinates; }
  Ref<SceneObject> GetDummy() const { return _dummy; }
  Vec2 GetSize() const { return _size; }
  Vec2 GetLocalPosition() const { return Node().LocalPosition(); }

  Event<> OnChangeContent;

 private:
  void SetSubstrate(std::string_view spriteName);

  Coordinates _coordinates;
  Ref<Image> _substrate;
  Ref<SceneObject> _dummy;

  Ref<Item> _item;
  Ref<Item> _overlappingItem;
  bool _reserved = false;
  Vec2 _size;
  std::string _initDefaultCellName;
};

}  // namespace game::board
