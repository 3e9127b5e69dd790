/*
 * Shows the price of the next storage slot and buys it when pressed. `Init` ties the button to its
 * cell and starts the listening; a click then passes the checks in `GameObjectClickHandler` before
 * it reaches `BuyExpandStorage`. After a successful purchase the button locks itself, opens the
 * cell and shrinks away.
 */
#include "game/hud/storage/buy_cell_button.h"

#include <fmt/format.h>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/storage_controller.h"
#include "game/hud/storage/storage_cell.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/button_event_handler.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud::storage {
namespace {

constexpr float kShowTime = 0.3f;

}  // namespace

REGISTER_CLASS(BuyCellButton);

void BuyCellButton::Describe(Fields<BuyCellButton>& fields) {
  fields.Required("_button", &BuyCellButton::_button);
  fields.Required("_buttonEventHandler", &BuyCellButton::_buttonEventHandler);
  fields.Required("_label", &BuyCellButton::_label);
}

void BuyCellButton::Init(Ref<Cell> cell) {
  _cell = cell;
  ListenTo(_button);
  UpdateCost();
}

void BuyCellButton::UpdateCost() {
  // The cost is read from the storage controller at each call and not followed, so this has to be
  // called again whenever the price changes.
  _label->SetText(fmt::format("-{0}", board::BoardScreen().StorageController()->GetCostStorageExpansion()));
}

bool BuyCellButton::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  // Ignores clicks once the slot is bought, while the button is still shrinking, and while the
  // store dialog is open.
  if (_willBeRemove || Dialogs().IsHaveDialog(ui::TypeDialog::Store)) return false;
  if (IsPressed(selectedObj, _button)) BuyExpandStorage();
  return true;
}

void BuyCellButton::BuyExpandStorage() {
  // A refused purchase changes nothing here, so the button can be pressed again.
  if (!board::BoardScreen().StorageController()->BuyExpandStorage()) return;
  // Locked before the hiding starts, or a second click during its 0.3 seconds could buy another
  // slot.
  _willBeRemove = true;
  _buttonEventHandler->SetEnable(false);
  _cell->SetAvailableState(true);
  Hide(true);
}

void BuyCellButton::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_showLtd, this, kOne);
}

void BuyCellButton::Hide(bool smoothly, Action onComplete) {
  ui::Pop(false, smoothly, kShowTime).Scale(_showLtd, this, kZero, onComplete);
}

}  // namespace game::hud::storage
