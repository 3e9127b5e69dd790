/*
 * Runs the choice of one item from a casket. Init creates a card for each item on offer, and once
 * the dialog is shown the casket animation plays and the cards open one after another. Clicks are
 * refused until the last card reports that it is open. A tapped card calls back into
 * SelectCasketItem, which updates the whole set of cards and swaps the hint for the take button.
 * Taking puts the chosen item into the casket's cell and closes the dialog.
 */
#include "game/hud/rewards/casket_dialog.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/board/cell.h"
#include "game/board/generators/casket.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/hud/rewards/casket_item.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/animator_extensions.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"

namespace game::hud {
namespace {

constexpr float kCardInterval = 0.1f;
constexpr float kSwapTime = 0.2f;
// The taken item appears once the dialog is out of the way.
constexpr float kItemDelay = 0.5f;

}  // namespace

REGISTER_CLASS(CasketDialog);

void CasketDialog::Describe(Fields<CasketDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_itemsContainer", &CasketDialog::_itemsContainer);
  fields.Required("_takeButton", &CasketDialog::_takeButton);
  fields.Required("_casketItemPrefab", &CasketDialog::_casketItemPrefab);
  fields.Required("_descriptionText", &CasketDialog::_descriptionText);
  fields.Required("_descritionCanvasGroup", &CasketDialog::_descritionCanvasGroup);
  fields.Required("_casketAnimator", &CasketDialog::_casketAnimator);
}

void CasketDialog::Init(Ref<board::Casket> casket) {
  _casket = casket;
  ListenTo(_takeButton);
  for (const std::string& itemData : casket->GetItemsData()) {
    _casketItems.emplace_back(Instantiate(_casketItemPrefab, _itemsContainer))->Init(itemData, this);
  }
  // No card is selected yet, so this shows the hint and hides the button, without animation.
  UpdateTakeButton(false);
}

void CasketDialog::OnShownComplete() {
  _casketAnimator->SetTrigger("action_open");
  const float length = shell::AnimatorExtensions::GetLenghtAnimation(_casketAnimator, {"action_open"});
  Tween::DelayedCall(this, length, {this, &CasketDialog::OpenCards});
}

void CasketDialog::OpenCards() {
  // One shared callback goes to all the cards, and clicks are unlocked only after it has been
  // called once per card.
  const Action onOpened = shell::AfterAll(_casketItems.size(), {this, [this] { _showComplete = true; }});
  for (size_t i = 0; i < _casketItems.size(); ++i) {
    // Starts are staggered by 0.1 s: the first card turns at 0, the third at 0.2 s.
    _casketItems[i]->Open(static_cast<float>(i) * kCardInterval, onOpened);
  }
}

bool CasketDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The flag is tested first, so the base handler does not even see a click while cards are still
  // turning.
  if (!_showComplete || !ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _takeButton)) TakeItem();
  return true;
}

void CasketDialog::SelectCasketItem(Ref<CasketItem> target) {
  // The target's old state is read before it is changed, which makes a second tap a deselection.
  // If A is selected, tapping B gives A false and B true; tapping A again gives false for both.
  for (const Ref<CasketItem>& card : _casketItems) card->SetSelected(card == target && !card->GetSelected());
  UpdateTakeButton(true);
}

Ref<CasketItem> CasketDialog::GetSelectedItem() const {
  const auto card = std::ranges::find_if(_casketItems, &CasketItem::GetSelected);
  return card == _casketItems.end() ? nullptr : *card;
}

void CasketDialog::UpdateTakeButton(bool smoothly) {
  if (GetSelectedItem()) {
    HideDescriptionText(smoothly, 0);
    // Whichever element comes in waits 0.2 s, the time the hint needs to shrink and fade, so that
    // the two do not overlap while the hint leaves.
    _takeButton->ShowScale(smoothly, kSwapTime);
  } else {
    ShowDescriptionText(smoothly, kSwapTime);
    _takeButton->HideScale(smoothly);
  }
}

void CasketDialog::SetDescriptionShown(bool isShown, bool smoothly, float delay) {
  const ui::Transition pop = ui::Pop(isShown, smoothly, kSwapTime, delay);
  pop.Scale(_descriptionScaleLtd, _descriptionText, isShown ? kOne : kZero);
  pop.Alpha(_descriptionAlphaLtd, _descritionCanvasGroup, isShown ? 1 : 0);
}

void CasketDialog::TakeItem() {
  if (const Ref<CasketItem> card = GetSelectedItem()) {
    shell::PlayCue("take_item_in_casket");
    board::MainGameField& field = board::MainBoard();
    // The cell is fetched and reserved before the casket is removed from it, because the new item
    // must go to that same cell.
    const Ref<board::Cell> cell = _casket->GetCell();
    cell->SetReserved(true);
    field.RemoveItem(_casket, true);
    const shell::Record itemData = field.InCell(shell::DictionaryExtensions::Deserialize(card->ItemData()), cell);
    field.CreateItemInCell(itemData, true, board::Item::kShowTime, kItemDelay, {}, true);
  }
  // Reached without a selection too: the dialog then closes and the board is left as it was.
  Hide(true);
}

}  // namespace game::hud
