/*
 * Ties one storage record to its picture in a cell. A press on the button asks the storage
 * controller to take the record out, and only if that succeeds is the cell freed and the picture
 * hidden and destroyed.
 */
#include "game/hud/storage/storage_item.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/storage_controller.h"
#include "game/board/items/item.h"
#include "game/hud/storage/storage_cell.h"
#include "game/merge/merge_controller.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud::storage {
namespace {

constexpr int kViewOrder = 100;
constexpr float kTakeTime = 0.3f;

}  // namespace

REGISTER_CLASS_AS(Item, "Storage.Item");

void Item::Describe(Fields<Item>& fields) {
  fields.Required("_button", &Item::_button);
  fields.Required("_dummy", &Item::_dummy);
}

void Item::Init(std::shared_ptr<const shell::Record> itemData, Ref<Cell> cell) {
  _itemData = std::move(itemData);
  _cell = cell;
  CreateView();
  ListenTo(_button);
}

void Item::CreateView() {
  // The storage keeps even an item that the catalogue no longer has.
  if (!merge::MergeController::Instance().FindItemSettings(shell::DictionaryExtensions::Serialize(*_itemData))) return;
  // Stays null for a record that the catalogue lacks, which is why ItemSettings checks it.
  _item = orders::CreateItemPicture(*_itemData, _dummy);
  // The dialog is found through the parents, so the item must already hang under its cell when
  // Init runs.
  const Ref<ui::Dialog> dialog = Node().GetInParent<ui::Dialog>();
  _item->SetSortingLayerAndOrder(dialog->GetSortingLayer(), dialog->GetSortingOrder() + kViewOrder);
}

Ref<board::ItemSettings> Item::ItemSettings() const {
  return _item ? _item->ItemSettings() : nullptr;
}

bool Item::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  // The picture takes 0.3 seconds to go, and without the flag a second tap in that time would ask
  // for the same record again.
  if (_willBeRemove || Dialogs().IsHaveDialog(ui::TypeDialog::Store)) return false;
  if (IsPressed(selectedObj, _button)) RemoveFromStorage();
  return true;
}

void Item::RemoveFromStorage() {
  // When the controller refuses, nothing has changed yet and the item stays in its slot.
  if (!board::BoardScreen().StorageController()->RemoveFromStorage(_itemData)) return;
  _willBeRemove = true;
  // The slot counts as free at once, while the picture is still on its way out.
  _cell->ForgetItem();
  _item->Hide(true, kTakeTime, 0, {_item, [view = _item] { Destroy(view->Node()); }});
}

}  // namespace game::hud::storage
