/*
 * Tracks what lies on one board square and shows its state by the background sprite. The anchored
 * and the overlapping item are held apart, and setting or forgetting either raises OnChangeContent
 * last, when the cell is up to date. Init has to run before the background is switched, as it
 * records the sprite name to return to.
 */
#include "game/board/cell.h"

#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/shell/settings/game_resources.h"

namespace game::board {

REGISTER_CLASS(Cell);

void Cell::Describe(Fields<Cell>& fields) {
  fields.Required("_coordinates", &Cell::_coordinates);
  fields.Required("_substrate", &Cell::_substrate);
  fields.Required("_dummy", &Cell::_dummy);
}

void Cell::Init() {
  _size = Node().Size();
  if (const Ref<Sprite> sprite = _substrate->GetSprite()) _initDefaultCellName = sprite->Name();
}

void Cell::SetItem(Ref<Item> item) {
  // The item must not be null, since its node is used below; ForgetItem clears the cell.
  _item = item;
  _reserved = false;
  item->Node().SetParent(_dummy);
  OnChangeContent.Raise();
}

void Cell::SetOverlappingItem(Ref<Item> item) {
  _overlappingItem = item;
  _reserved = false;
  OnChangeContent.Raise();
}

void Cell::ForgetItem() {
  _item = nullptr;
  EnableDefaultSubstrate();
  OnChangeContent.Raise();
}

void Cell::ForgetOverlappingItem() {
  _overlappingItem = nullptr;
  EnableDefaultSubstrate();
  OnChangeContent.Raise();
}

bool Cell::GetSelect() const {
  return _item && _item->GetSelect();
}

void Cell::SetSelect(bool value) {
  if (_item) _item->SetSelect(value);
}

void Cell::EnableCompleteSubstrate() {
  // Only these two default backgrounds have a complete form; with another name the call changes
  // nothing.
  if (_initDefaultCellName == "cell") SetSubstrate("cell_complette");
  if (_initDefaultCellName == "cell_1") SetSubstrate("cell_complette_1");
}

void Cell::EnableDefaultSubstrate() {
  if (!_initDefaultCellName.empty()) SetSubstrate(_initDefaultCellName);
}

void Cell::SetSubstrate(std::string_view spriteName) {
  _substrate->SetSprite(shell::GameResources::GetSpriteByName(spriteName));
}

}  // namespace game::board
