/*
 * Opens a crate when a merge happens in a neighboring cell, and spreads its contents over the
 * nearest free cells. The web flag is loaded and saved with the crate only to be passed on to what
 * comes out.
 */
#include "game/board/items/box.h"

#include "engine/core/class_registry.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/settings/cover_settings.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

namespace Records = shell::DictionaryExtensions;

REGISTER_CLASS(Box);

void Box::Init(const shell::Record& itemData) {
  Item::Init(itemData);
  Records::TryGetBoolValue(itemData, "isLockedWeb", _isLockWeb);
}

shell::Record Box::GetSerializeData() const {
  shell::Record itemData = Item::GetSerializeData();
  Records::AddOrOverwrite(itemData, "isLockedWeb", _isLockWeb);
  return itemData;
}

Ref<BoxSettings> Box::BoxSettings() const {
  return ItemSettings().As<board::BoxSettings>();
}

void Box::TryUnlockBox(Coordinates coordinates) {
  if (_typeMode == TypeMode::NotInteractive || _willBeRemoved || !_cell->GetCoordinates().IsNeighboring(coordinates))
    return;
  // Set before the removal starts, so a further merge nearby cannot open the same box and give its
  // contents twice.
  _willBeRemoved = true;
  _cell->SetReserved(true);
  _gameField->RemoveItem(this, true);
  // The cell is reserved only during the removal. It must be free again before the loop, so that
  // the first content can take it.
  _cell->SetReserved(false);

  // The nearest empty cell is at first the box's own.
  for (const Ref<board::ItemSettings>& content : BoxSettings()->GetContents()) {
    shell::Record itemData = content->GetSerializeData();
    Records::AddOrOverwrite(itemData, "isLockedWeb", _isLockWeb);
    // Searched anew for each content, as the last one has filled a cell. With three contents and
    // two free cells, the third goes to the pending box.
    if (const Ref<Cell> cell = _gameField->GetNearestEmptyCell(_cell->GetCoordinates())) {
      _gameField->CreateItemInCell(GameField::InCell(itemData, cell), true, kShowTime, kShowTime, {}, true);
    } else {
      // Without a web, which would have nothing to merge it free in the box of pending items.
      _gameField->SendItemToBox(content->GetSerializeData(), _cell);
    }
  }
}

}  // namespace game::board
