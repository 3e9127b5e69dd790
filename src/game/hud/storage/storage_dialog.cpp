/*
 * Shows the stored items in a field over the storage button. Init places, fills and folds the
 * field at once; OnShownComplete unfolds it, and only when that ends does _shownComplete let taps
 * close the dialog. A release outside the field and a press on the storage button both end in
 * Hide, which folds the field before the base dialog leaves.
 */
#include "game/hud/storage/storage_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/storage_controller.h"
#include "game/hud/game_screen_interface.h"
#include "game/hud/storage/storage_field.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

constexpr Vec2 kFieldRise{0, 100};
constexpr int kLiftedButtonOrder = 10;
constexpr int kButtonOrder = 100;
constexpr float kButtonReturnDelay = 0.5f;
// Keeps the tap that closed the dialog from opening it again.
constexpr float kInterfaceIgnoreTime = 0.5f;

}  // namespace

REGISTER_CLASS(StorageDialog);

void StorageDialog::Describe(Fields<StorageDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_field", &StorageDialog::_field);
}

void StorageDialog::Init() {
  const board::StorageController& storage = *board::BoardScreen().StorageController();
  _openStorageButton = board::BoardScreen().GameScreenInterface->OpenStorageButton();
  // The button's position goes through world space because the button and _root need not share a
  // parent.
  _field->Node().SetLocalPosition(_root->ToLocal(_openStorageButton->Node().WorldPosition()) + kFieldRise);
  // Init makes the cells that BuildItems then looks through for free slots, so it must come first.
  _field->Init(storage.GetSizeStorage());
  _field->BuildItems(storage.GetItemsData());
  _field->Hide(false);
  AttachOpenStorageButton();
}

void StorageDialog::AttachOpenStorageButton() {
  const Ref<ui::AnimatedButton> button = _openStorageButton;
  ListenTo(button);
  button->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kLiftedButtonOrder);

  const auto putBack = [button] {
    if (Dialogs().IsHaveDialog(ui::TypeDialog::Storage)) return;  // Already lifted by the next opening.
    button->SetSortingLayerAndOrder("GameScreenInterface", kButtonOrder);
  };
  // putBack holds the button alone, so it needs nothing from this dialog when it runs half a
  // second after the hide.
  OnHideComplete.Add({button, [=] { Tween::DelayedCall(button, kButtonReturnDelay, Unowned(putBack)); }});
}

void StorageDialog::OnShownComplete() {
  _field->Show(true, {this, [this] { _shownComplete = true; }});
}

void StorageDialog::Tick() {
  Dialog::Tick();
  if (!_shownComplete || StateDialog() != ui::StateDialog::Shown || !Input::WasPointerReleased()) return;
  if (_field->CheckClickPastField(Input::PointerWorldPosition())) Hide(true);
}

bool StorageDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // Until the field is unfolded the dialog answers no click, so the tap that opened it cannot
  // close it midway.
  if (!Dialog::GameObjectClickHandler(selectedObj) || !_shownComplete) return false;
  if (IsPressed(selectedObj, _openStorageButton)) Hide(true);
  return true;
}

bool StorageDialog::Hide(bool needRemove) {
  // Cleared first, so that neither Tick nor another click starts a second hide while the field is
  // folding.
  _shownComplete = false;
  _openStorageButton->Button()->OnClick.Remove(this);
  OnHideComplete.Add({&board::MainBoard(), &board::MainGameField::BlinkItemsInStorage});
  const auto leave = [=, this] {
    board::BoardScreen().GameScreenInterface->SetIgnoreTime(kInterfaceIgnoreTime);
    Dialog::Hide(needRemove);
  };
  // The base Hide waits for the fold to end; called straight away, it would start the dialog's own
  // leaving while the field still shrinks.
  _field->Hide(true, {this, leave});
  return true;
}

Ref<storage::Item> StorageDialog::GetFirstItem() const {
  return _field->GetFirstItem();
}

Ref<storage::Item> StorageDialog::GetItem(Ref<board::ItemSettings> settings) const {
  return _field->GetItem(settings);
}

}  // namespace game::hud
