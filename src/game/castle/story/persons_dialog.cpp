/*
 * Steps through the entries of one conversation, creating each view only when its turn comes. Init
 * must supply the conversation before the dialog is shown; OnShownComplete then forces the first
 * entry, and taps on the continue button or on empty space bring the others through ShowPhrases.
 * Each path ends in ShowNextEntry, which advances `_currentIndexPhrase` and counts the entry in
 * `_countShowPhraseNow` until its entrance calls back. That count holds back further taps, keeps
 * the column being laid out, and decides how Hide closes. Starting the last entry, or skipping,
 * swaps the continue and skip buttons for the hide button.
 */
#include "game/castle/story/persons_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "game/castle/story/avatar_person.h"
#include "game/castle/story/object_dialog_item.h"
#include "game/castle/story/person_phrase_item.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/application_screen.h"
#include "game/ui/buttons/animated_button.h"

namespace game::castle {
namespace {

constexpr int kPhraseOrder = 5;
constexpr int kButtonsOrder = 50;
constexpr float kTopInset = 100;
constexpr float kHurriedSpeed = 0.1f;
constexpr float kSkipInterval = 0.1f;

}  // namespace

REGISTER_CLASS(PersonsDialog);

void PersonsDialog::Describe(Fields<PersonsDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_safeAreaContainer", &PersonsDialog::_safeAreaContainer);
  fields.Required("_safeAreaCanvas", &PersonsDialog::_safeAreaCanvas);
  fields.Required("_verticalLayoutGroup", &PersonsDialog::_verticalLayoutGroup);
  fields.Required("_layoutElement", &PersonsDialog::_layoutElement);
  fields.Required("_scrollRect", &PersonsDialog::_scrollRect);
  fields.Required("_continueButton", &PersonsDialog::_continueButton);
  fields.Required("_skipButton", &PersonsDialog::_skipButton);
  fields.Required("_hideButton", &PersonsDialog::_hideButton);
}

void PersonsDialog::Init(Ref<PersonsDialogContent> personsDialogContent) {
  _personsDialogContent = personsDialogContent;
  _scaleCoeff = App().MainScene()->GetScaleSceneShift();
  _layoutElement->SetPreferredHeight(_root->Size().y);
  ListenTo(_continueButton, _skipButton, _hideButton);
  _hideButton->HideScale(false);
  _continueButton->HideScale(false);
  // Fifty steps above the dialog keeps the buttons over the bubbles, at 5, and their avatars, at
  // 15.
  _safeAreaCanvas->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kButtonsOrder);
  OnChangeSafeArea(false);
  _scrollRect->Content()->SetAnchoredPosition(kZero);
  Report("open_person_dialog");
}

void PersonsDialog::OnChangeSafeArea(bool smoothly) {
  shell::ApplicationScreen::FitToSafeArea(*_safeAreaContainer, smoothly);
  // The padding is the height lost to the safe area plus a fixed inset: a screen of 2400 with a
  // safe height of 2300 gives 200.
  _verticalLayoutGroup->SetTopPadding(std::trunc(Screen::Height() - App().HeightSafeArea() + kTopInset));
}

void PersonsDialog::OnShownComplete() {
  shell::Log::Message("[LocationTransition] PersonsDialog показан полностью. Начинаем показ реплик.");
  _scrollRect->SetVerticalNormalizedPosition(0);
  ShowPhrases(true);
}

void PersonsDialog::Tick() {
  Dialog::Tick();
  if (!_personsDialogContent) return;
  // Entries change their scale as they come in, so the column is laid out again on every tick
  // until the last of them has arrived.
  if (_countShowPhraseNow > 0) RebuildColumn();
  // Vertical scrolling is allowed once at most one entry is left to start and none is still coming
  // in.
  _scrollRect->SetVertical(CountPhrasesLeft() <= 1 && _countShowPhraseNow == 0);
}

bool PersonsDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _skipButton)) SkipAllPhrases();
  if (IsPressed(selectedObj, _continueButton)) ShowPhrases(false);
  if (IsPressed(selectedObj, _hideButton)) Hide(true);
  return true;
}

bool PersonsDialog::EmptyClickHandler() {
  if (!Dialog::EmptyClickHandler()) return false;
  ShowPhrases(false);
  return true;
}

int PersonsDialog::CountPhrasesLeft() const {
  return static_cast<int>(_personsDialogContent->PersonPhrases().size()) - _currentIndexPhrase;
}

void PersonsDialog::ShowPhrases(bool force) {
  // `force` passes over the wait for the previous entry but not the end of the list, so further
  // taps after the last entry do nothing.
  if ((!force && _countShowPhraseNow > 0) || CountPhrasesLeft() == 0) return;
  const auto offerNext = [this] {
    // The callback comes after the entrance, by which time the conversation may have been
    // completed or skipped; the flag then keeps the continue button from returning.
    if (!_continueButton->IsShown() && !_showPhraseComplete) _continueButton->ShowScale(true);
  };
  ShowNextEntry(1, 0, {this, offerNext});
  // ShowNextEntry has already moved the index, so zero here means that the last entry has just
  // been started, not that it has arrived.
  if (CountPhrasesLeft() == 0) CompletePhrases();
}

void PersonsDialog::SkipAllPhrases() {
  if (std::exchange(_skipAllPhrases, true)) return;
  // This comes before the loop, so entries still arriving find the flag set. The rest then start
  // 0.1 seconds apart, at delays of 0, 0.1, 0.2 and so on, each at a tenth of the normal time.
  CompletePhrases();
  Report("skip_person_dialog");
  // NOLINTNEXTLINE(cert-flp30-c): the count of phrases ends the loop; the delay only grows with it
  for (float delay = 0; CountPhrasesLeft() > 0; delay += kSkipInterval) ShowNextEntry(kHurriedSpeed, delay, {});
}

void PersonsDialog::CompletePhrases() {
  _showPhraseComplete = true;
  _continueButton->HideScale(true);
  _skipButton->HideScale(true);
  _hideButton->ShowScale(true);
}

void PersonsDialog::ShowNextEntry(float speed, float delay, Action onComplete) {
  // The index moves on before the view is created, so an entry whose template is missing is passed
  // over and the loop in SkipAllPhrases still ends.
  const PersonPhrase& phrase = _personsDialogContent->PersonPhrases().at(static_cast<size_t>(_currentIndexPhrase++));
  const bool isPicture = phrase._typeContent == TypeContent::Object;
  const Ref<PersonDialogContent> entry = isPicture ? CreatePicture(phrase) : CreatePhrase(phrase);
  // A missing entry leaves before it is counted; otherwise the count would not come back to zero
  // and taps would stay blocked.
  if (!entry) {
    if (isPicture) onComplete();
    return;
  }

  ++_countShowPhraseNow;
  // While skipping, an entry's own sound is left out, since many would start almost together; the
  // common cue still plays.
  if (!phrase._soundPath.empty() && !_skipAllPhrases) shell::PlayCue(phrase._soundPath);
  shell::PlayCue("new_phrase");
  const auto arrive = [this, onComplete] {
    _countShowPhraseNow = std::max(_countShowPhraseNow - 1, 0);
    onComplete();
  };
  entry->Show(true, speed, delay, {this, arrive}, {this, &PersonsDialog::RebuildColumn});

  // The new entry is not in the list yet, so these two lines reach the previous speaker and the
  // previous entry. The speaker comes to rest, and text still being typed runs ten times as fast.
  if (const Ref<PersonPhraseItem> last = LastPhraseItem()) last->SetReadState();
  if (!_dialogContents.empty()) _dialogContents.back()->SpeedUp(kHurriedSpeed);
  _dialogContents.push_back(entry);
}

Ref<PersonDialogContent> PersonsDialog::CreatePhrase(const PersonPhrase& phrase) {
  const Ref<PersonPhraseItem> item =
      PersonPhraseItem::Create(phrase._personName, phrase._emotionPerson, _scrollRect->Content(), _scaleCoeff);
  if (!item) return nullptr;
  // The side changes with the speaker.
  const Ref<PersonPhraseItem> last = LastPhraseItem();
  // The first speaker stands on the left. After that the same person keeps the side and another
  // takes the opposite one: last on the right and a new person gives false == false, hence left.
  // Pictures in between do not count, as LastPhraseItem skips them.
  item->SetOrientation(!last ||
                       last->IsLeftOrientation() == (last->AvatarPerson()->NamePerson() == phrase._personName));
  item->SetMessageLabel(phrase._textId, false);
  item->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kPhraseOrder);
  return item;
}

Ref<PersonDialogContent> PersonsDialog::CreatePicture(const PersonPhrase& phrase) {
  const auto item = Assets::Instantiate<ObjectDialogItem>(phrase._pathToObjectDialog, _scrollRect->Content());
  if (!item) {
    shell::Log::Assert("not found " + phrase._pathToObjectDialog);
    return nullptr;
  }
  item->Init(_scaleCoeff);
  // The item counts as shown until this call, and Show would otherwise return without animating or
  // calling back, leaving the count raised.
  item->Hide(false);
  return item;
}

Ref<PersonPhraseItem> PersonsDialog::LastPhraseItem() const {
  for (auto entry = _dialogContents.rbegin(); entry != _dialogContents.rend(); ++entry) {
    if ((*entry)->TypeContent() == TypeContent::Message) return entry->As<PersonPhraseItem>();
  }
  return nullptr;
}

void PersonsDialog::RebuildColumn() {
  Layout::RebuildNow(*_scrollRect->Content());
}

bool PersonsDialog::Hide(bool needRemove) {
  SetWillBeHide(true);
  Report("close_person_dialog");
  // With entries still coming in, the dialog closes straight away instead of animating each of
  // them out.
  if (_countShowPhraseNow > 0) {
    Dialog::Hide(needRemove);
    return true;
  }
  // The dialog waits for one callback from each entry. This relies on every listed entry having
  // been shown, because a hidden one does not call back.
  const Action hidden = shell::AfterAll(_dialogContents.size(), {this, [=, this] { Dialog::Hide(needRemove); }});
  for (const Ref<PersonDialogContent>& entry : _dialogContents) entry->Hide(true, hidden);
  return true;
}

void PersonsDialog::Report(std::string_view eventName) const {
  Analytics().CustomEvent(eventName, "name", _personsDialogContent->GetName());
}

}  // namespace game::castle
