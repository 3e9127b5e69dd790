/*
 * Plays a fixed sequence in which the dialog panel opens, a character's phrase appears on it and
 * the continue button scales in, after which a click closes everything. Init puts the parts in
 * their hidden state, OnShownComplete starts the panel, and the completion callback of each step
 * starts the next. Both click handlers depend on _showComplete, which is set at the end of that
 * chain. Hide runs the closing animations before it hands over to the base dialog.
 */
#include "game/castle/dialogs/coming_soon_dialog.h"

#include "engine/core/class_registry.h"
#include "game/castle/story/person_phrase_item.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/sub_dialog.h"

namespace game::castle {
namespace {

constexpr int kPhraseTextId = 3;
constexpr int kPhraseOrder = 5;

}  // namespace

REGISTER_CLASS(ComingSoonDialog);

void ComingSoonDialog::Describe(Fields<ComingSoonDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_dialog", &ComingSoonDialog::_dialog);
  fields.Required("_dummyToPhrase", &ComingSoonDialog::_dummyToPhrase);
  fields.Required("_continueButton", &ComingSoonDialog::_continueButton);
}

void ComingSoonDialog::Init() {
  InitButton();
  CreatePersonPersonPhrase();
  _dialog->HideDialog(false);
}

void ComingSoonDialog::InitButton() {
  ListenTo(_continueButton);
  _continueButton->HideScale(false);
}

void ComingSoonDialog::CreatePersonPersonPhrase() {
  _personPhraseItem = PersonPhraseItem::Create(NamePerson::Caretaker, EmotionsPerson::Normal, _dummyToPhrase,
                                               App().MainScene()->GetScaleSceneShift());
  if (!_personPhraseItem) return;
  _personPhraseItem->SetOrientation(true);
  _personPhraseItem->SetMessageLabel(kPhraseTextId, false);
  // The order is relative to the dialog's own, so a dialog at order 10 puts the phrase at 15 in
  // the same sorting layer.
  _personPhraseItem->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kPhraseOrder);
}

void ComingSoonDialog::OnShownComplete() {
  _dialog->ShowDialog({this, &ComingSoonDialog::ShowPhrase});
}

void ComingSoonDialog::ShowPhrase() {
  const auto finish = [this] {
    _continueButton->ShowScale(true);
    _showComplete = true;
  };
  // Without a phrase item there is no animation to wait for, so the last step runs directly;
  // otherwise the button would stay hidden and the dialog could not be dismissed.
  if (!_personPhraseItem) return finish();
  _personPhraseItem->Show(true, 1, 0, {this, finish});
}

bool ComingSoonDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (_showComplete && IsPressed(selectedObj, _continueButton)) Hide(true);
  return true;
}

bool ComingSoonDialog::EmptyClickHandler() {
  if (!Dialog::EmptyClickHandler()) return false;
  if (_showComplete) Hide(true);
  return true;
}

bool ComingSoonDialog::Hide(bool needRemove) {
  SetWillBeHide(true);
  if (_personPhraseItem) _personPhraseItem->Hide(true);
  _continueButton->HideScale(true);
  // The base Hide waits for the panel's animation to end, and needRemove is captured by value
  // because this call has returned by then.
  _dialog->HideDialog(true, 0, {this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

}  // namespace game::castle
