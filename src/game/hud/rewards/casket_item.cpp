/*
 * Shows one offered item on a card that turns over and can then be picked. Init stores the item's
 * record and places its picture; Open waits for its turn, plays the animation and only then lets
 * taps through. A tap does not change the card directly: it goes to the dialog, which calls
 * SetSelected on every card, and the card redraws itself if its state has changed.
 */
#include "game/hud/rewards/casket_item.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/hud/rewards/casket_dialog.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/animator_extensions.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/ui/animation/transition.h"

namespace game::hud {
namespace {

constexpr int kItemOrder = 10;
constexpr float kCheckerTime = 0.2f;

}  // namespace

REGISTER_CLASS(CasketItem);

void CasketItem::Describe(Fields<CasketItem>& fields) {
  fields.Required("_animator", &CasketItem::_animator);
  fields.Required("_button", &CasketItem::_button);
  fields.Required("_dummyToItem", &CasketItem::_dummyToItem);
  fields.Required("_selectedImage", &CasketItem::_selectedImage);
  fields.Required("_notSelectedImage", &CasketItem::_notSelectedImage);
  fields.Required("_checker", &CasketItem::_checker);
}

void CasketItem::Init(std::string itemData, Ref<CasketDialog> casketDialog) {
  _itemData = std::move(itemData);
  _casketDialog = casketDialog;
  ListenTo(_button);
  if (const auto item = orders::CreateItemPicture(shell::DictionaryExtensions::Deserialize(_itemData), _dummyToItem)) {
    // The picture can be null, in which case there is nothing to sort. Otherwise it sits 10 above
    // the dialog, for example at 110 when the dialog is at 100.
    item->SetSortingLayerAndOrder(casketDialog->GetSortingLayer(), casketDialog->GetSortingOrder() + kItemOrder);
  }
  // The card starts unselected, so this sets the images and the checker at once and plays no
  // sound.
  UpdateSelected(false);
}

// Chains two timers: the first waits for the delay, the second for the clip. With a delay of 0.2 s
// and a clip of 0.5 s, onComplete runs after about 0.7 s. Both use the same handle, so a repeated
// call cancels whichever one is pending.
void CasketItem::Open(float delay, Action onComplete) {
  const auto finish = [=, this] {
    _isOpen = true;
    onComplete();
  };
  const auto turn = [=, this] {
    shell::PlayCue("open_card");
    _animator->SetTrigger("open");
    const float length = shell::AnimatorExtensions::GetLenghtAnimation(_animator, {"open"});
    _animationLtd = Tween::DelayedCall(this, length, {this, finish});
  };
  _animationLtd.Cancel();
  _animationLtd = Tween::DelayedCall(this, delay, {this, turn});
}

bool CasketItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base handler runs even for a closed card, but the click is still reported as unhandled
  // until the card has opened.
  if (!Interactable::GameObjectClickHandler(selectedObj) || !_isOpen) return false;
  if (IsPressed(selectedObj, _button)) Select();
  return true;
}

void CasketItem::Select() {
  _casketDialog->SelectCasketItem(this);
}

void CasketItem::SetSelected(bool value) {
  // The exchange returns the old value, so a card whose state stays the same neither restarts its
  // checker nor plays the sound. The dialog relies on this when it sets every card on each tap.
  if (std::exchange(_isSelected, value) != value) UpdateSelected(true);
}

void CasketItem::UpdateSelected(bool smoothly) {
  _selectedImage->SetAlpha(_isSelected ? 1 : 0);
  _notSelectedImage->SetAlpha(_isSelected ? 0 : 1);
  SetScaleChecker(_isSelected ? 1 : 0, smoothly, _isSelected ? Ease::OutBack : Ease::InBack);
  if (_isSelected) shell::PlayCue("select_item_in_casket");
}

void CasketItem::SetScaleChecker(float scale, bool smoothly, Ease ease) {
  ui::Transition{smoothly, kCheckerTime, 0, ease}.Scale(_scaleCheckerLtd, _checker, kOne * scale);
}

}  // namespace game::hud
