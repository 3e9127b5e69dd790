/*
 * Draws one storage slot: it scales in and out, changes its background with availability, and
 * holds the item put on it.
 */
#include "game/hud/storage/storage_cell.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/hud/storage/storage_item.h"
#include "game/shell/settings/game_resources.h"
#include "game/ui/animation/transition.h"

namespace game::hud::storage {
namespace {

constexpr float kShowTime = 0.3f;

}  // namespace

REGISTER_CLASS_AS(Cell, "Storage.Cell");

void Cell::Describe(Fields<Cell>& fields) {
  fields.Required("_root", &Cell::_root);
  fields.Required("_substarte", &Cell::_substarte);
  fields.Required("_dummy", &Cell::_dummy);
}

void Cell::Show(bool smoothly, Action onComplete) {
  // Scales `_root`, not the cell's own node, so the cell keeps its scale.
  ui::Pop(true, smoothly, kShowTime).Scale(_showLtd, _root, kOne, onComplete);
}

void Cell::Hide(bool smoothly) {
  ui::Pop(false, smoothly, kShowTime).Scale(_showLtd, _root, kZero);
}

void Cell::SetAvailableState(bool available) {
  // An open slot uses the sprite "cell", a locked one "storage_cell".
  _substarte->SetSprite(shell::GameResources::GetSpriteByName(available ? "cell" : "storage_cell"));
}

// The item must exist. Its parent is not changed here, so it lands on the cell only if it already
// hangs under it.
void Cell::AddItem(Ref<Item> item) {
  _item = item;
  item->Node().SetLocalPosition(kZero);
}

}  // namespace game::hud::storage
