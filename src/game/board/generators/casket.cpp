/*
 * An item that opens once it is in play and offers a choice of items in a dialog. Two flags carry
 * its state between calls: SetMode asks for the opening animation, which waits for the arrival in
 * a cell, and a touch allows the dialog until a drag begins. The offer is made the first time the
 * dialog opens and is then saved with the item.
 */
#include "game/board/generators/casket.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/board/generators/casket_offer.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/chest_settings.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/hud/rewards/casket_dialog.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

using namespace shell::DictionaryExtensions;

REGISTER_CLASS(Casket);

void Casket::Describe(Fields<Casket>& fields) {
  fields.Base<Item>();
  fields.Required("_animator", &Casket::_animator);
  fields.Required("_effect_1", &Casket::_effect_1);
  fields.Required("_effect_2", &Casket::_effect_2);
}

void Casket::Init(const shell::Record& itemData) {
  Item::Init(itemData);
  std::string offer;
  TryGetStringValue(itemData, "itemsData", offer);
  // An empty text must leave the list empty, because that is how GenerateIfNeedItemsData knows
  // that no offer has been made yet.
  if (!offer.empty()) _itemsData = Split(offer, '|');
  TryGetBoolValue(itemData, "isOpen", _isOpen);
  UpdateStay();
}

shell::Record Casket::GetSerializeData() const {
  shell::Record itemData = Item::GetSerializeData();
  // Init splits the text at the same mark, so an entry that contained it would come back in
  // pieces.
  AddOrOverwrite(itemData, "itemsData", Join(_itemsData, "|"));
  AddOrOverwrite(itemData, "isOpen", _isOpen);
  return itemData;
}

Ref<CasketSettings> Casket::CasketSettings() const {
  return ItemSettings().As<board::CasketSettings>();
}

void Casket::SetForGameField(const std::string& name) {
  Item::SetForGameField(name);
  // An empty name leaves the open state alone; a real one closes the casket and drops a pending
  // animation.
  if (name.empty()) return;
  _isOpen = false;
  _needOpenAnimation = false;
}

void Casket::SetMode(TypeMode mode) {
  MovableItem::SetMode(mode);
  const bool isInPlay = mode == TypeMode::Default;
  _effect_1->SetActive(isInPlay);
  _effect_2->SetActive(isInPlay);
  if (!isInPlay) return;
  // Has to be tested before the flag is set below, so that the animation is asked for just on the
  // first opening. A casket held for a named field opens without it.
  if (!_isOpen && _forGameField.empty()) _needOpenAnimation = true;
  _isOpen = true;
}

void Casket::OnMoveCompleteToCell() {
  // Reading the flag also clears it, so the animation plays once. For that one arrival it replaces
  // the usual handling.
  std::exchange(_needOpenAnimation, false) ? PlayOpenAnimation() : Item::OnMoveCompleteToCell();
}

void Casket::OnTouchDown() {
  Item::OnTouchDown();
  _needOpenDialog = true;
}

void Casket::OnStartDrag() {
  Item::OnStartDrag();
  _needOpenDialog = false;
}

void Casket::OnClick() {
  // A touch that turned into a drag has cleared the flag, so letting go does not open the dialog.
  if (_forGameField.empty() && _needOpenDialog) OpenCasketDialog();
}

// On an event board a double click sends the casket to the main board; elsewhere it opens the
// dialog. A casket on the move ignores it.
void Casket::OnDoubleClick() {
  if (IsMove()) return;
  if (const Ref<events::EventGameField> eventBoard = _gameField.As<events::EventGameField>()) {
    eventBoard->AddItemInMainGameField(this);
  } else {
    OpenCasketDialog();
  }
}

void Casket::OpenCasketDialog() {
  // The offer has to be in place before the dialog is given the casket.
  GenerateIfNeedItemsData();
  Dialogs().Open<hud::CasketDialog>(ui::TypeDialog::Casket, 0, Ref(this));
}

void Casket::GenerateIfNeedItemsData() {
  // An offer once made is kept, so reopening the casket shows the same items even if the orders
  // have changed since.
  if (!_itemsData.empty()) return;
  const ItemSettingsList ordered = Strip().TasksController()->GetAllSubTaskItemSettings(true, true);
  for (const auto& item : GetNeedItemsForCasket(MainBoard(), ordered)) _itemsData.push_back(item->Serialize());
}

void Casket::WhenEnabled() {
  Item::WhenEnabled();
  UpdateStay();
}

void Casket::UpdateStay() {
  // Shows the resting pose directly, with no opening animation, as for a casket restored from a
  // save.
  _animator->Play(_isOpen ? "stay_opened" : "stay");
}

void Casket::PlayOpenAnimation() {
  _animator->SetTrigger("open");
}

void Casket::SetSortingLayer(std::string_view layer) {
  Item::SetSortingLayer(layer);
  SortEffects();
}

void Casket::SetSortingOrder(int order) {
  Item::SetSortingOrder(order);
  SortEffects();
}

// Called after each change of layer or order, so that the effects stay one step in front of the
// casket.
void Casket::SortEffects() {
  for (const Ref<SceneObject>& effect : {_effect_1, _effect_2}) {
    shell::ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(effect, GetSortingLayer(),
                                                                               GetSortingOrder() + 1);
  }
}

}  // namespace game::board
