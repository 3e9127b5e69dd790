/*
 * Turns taps into a use of the item: a release outside a drag goes to CountPress, and
 * OnDoubleClick follows when that returns true.
 */
#include "game/board/items/tap_twice_item.h"

#include "game/board/game_field.h"
#include "game/shell/log.h"

namespace game::board {

void TapTwiceItem::Init(const shell::Record& itemData) {
  Item::Init(itemData);
  ReadCovers(itemData);
}

shell::Record TapTwiceItem::GetSerializeData() const {
  shell::Record itemData = Item::GetSerializeData();
  WriteCovers(itemData);
  return itemData;
}

void TapTwiceItem::OnTouchUp() {
  // The lift that ends a drag is no tap.
  if (!_dragNow && CountPress()) OnDoubleClick();
}

void TapTwiceItem::OnStartDrag() {
  Item::OnStartDrag();
  // A tap made before the drag must not pair with one made after it.
  _countPress = 0;
}

void TapTwiceItem::Consume(FunctionView<void()> pay, FunctionView<void()> show) {
  // Comes first, so the item is already locked while the callbacks run.
  SetLockInteractable(true);
  pay();
  if (_gameField) {
    _gameField->ForgetItem(this);
  } else {
    shell::Log::Assert();
  }
  show();
  PlayTakeFx(0);
  Remove(true);
}

}  // namespace game::board
