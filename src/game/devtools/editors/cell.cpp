/*
 * Reports clicks on an empty grid square to the LayoutEditor above it, and changes the square's
 * colour with its selection. Init adds the click listener, so it is to be called once per cell.
 */
#include "game/devtools/editors/cell.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/devtools/editors/layout_editor.h"

namespace game::devtools::EditorScene {

REGISTER_CLASS_AS(Cell, "EditorScene.Cell");

void Cell::Describe(Fields<Cell>& fields) {
  fields.Required("_substrarte", &Cell::_substrarte);
  fields.Required("_button", &Cell::_button);
  fields.Required("_dummy", &Cell::_dummy);
  fields.Required("_selectedColor", &Cell::_selectedColor);
}

void Cell::Init(Coordinates place) {
  coordinates = place;
  _button->OnClick.Add({this, &Cell::OnClick});
}

void Cell::OnClick() {
  // A square covered by an item ignores the click, even if the item is anchored elsewhere.
  if (IsEmpty()) Node().GetInParent<LayoutEditor>()->OnSelectCell(this);
}

void Cell::MakeSelectedState() {
  _substrarte->SetColor(_selectedColor);
}

void Cell::MakeUnselectedState() {
  _substrarte->SetColor({});
}

}  // namespace game::devtools::EditorScene
