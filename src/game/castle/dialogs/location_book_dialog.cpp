/*
 * Shows the story of one location as a column of chapters on a scroll, and swaps in another
 * location's story without closing the dialog. Init fills the book while the scroll is rolled up
 * and its canvas is off, and OpenScroll unrolls it once the dialog has been shown. A turn is a
 * chain: the old chapters fade out, the book is rebuilt, and the new chapters fade in, with
 * _switchingChapterNow held until the end. Each rebuild reads _locationId, so that has to be set
 * first.
 */
#include "game/castle/dialogs/location_book_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/castle/dialogs/location_book_chapter_content_item.h"
#include "game/castle/dialogs/location_book_chapter_item.h"
#include "game/castle/dialogs/view_locations_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_settings.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

using namespace shell::RectTransformExtensions;
using shell::GameSettings;

constexpr float kRolledHeight = 340;
// The open height is a share of _root's, while the closed one is fixed: with a root 1000 high, the
// scroll goes from 340 to 900.
constexpr float kOpenShare = 0.9f;
constexpr float kRollTime = 0.4f;
// Spent twice in a turn, fading out and then in, so 0.4 in all.
constexpr float kTurnFadeTime = 0.2f;

}  // namespace

REGISTER_CLASS(LocationBookDialog);

void LocationBookDialog::Describe(Fields<LocationBookDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_headerText", &LocationBookDialog::_headerText);
  fields.Required("_closeButton", &LocationBookDialog::_closeButton);
  fields.Required("_scrollRectTransform", &LocationBookDialog::_scrollRectTransform);
  fields.Required("_scrollRect", &LocationBookDialog::_scrollRect);
  fields.Required("_backButton", &LocationBookDialog::_backButton);
  fields.Required("_nextButton", &LocationBookDialog::_nextButton);
  fields.Required("_canvasObject", &LocationBookDialog::_canvasObject);
  fields.Required("_locationBookChapterItemPrefab", &LocationBookDialog::_locationBookChapterItemPrefab);
  fields.Required("_locationBookChapterImageContentItemPrefab",
                  &LocationBookDialog::_locationBookChapterImageContentItemPrefab);
  fields.Required("_locationBookChapterTextContentItemPrefab",
                  &LocationBookDialog::_locationBookChapterTextContentItemPrefab);
}

void LocationBookDialog::Init(int locationId) {
  _locationId = locationId;
  ListenTo(_closeButton, _backButton, _nextButton);
  UpdateBackNextButtons(false);
  CloseScroll(false);
  BuildBook();
  // The chapters are built transparent. The canvas is still off here, so they can be made opaque
  // without a fade.
  ShowAlphaChapterItems(false);
}

void LocationBookDialog::BuildBook() {
  shell::SetLocalizedText(_headerText, ViewLocationsSettings::Instance().GetLocationName(_locationId));
  LoadBookSettings();
  BuildChapterItems();
}

void LocationBookDialog::LoadBookSettings() {
  // The number is padded to two digits, so location 7 loads LocationBookSettings_07.
  _locationBookSettings =
      Assets::Load<LocationBookSettings>(fmt::format("Data/LocationBooks/LocationBookSettings_{:02}", _locationId));
  if (!_locationBookSettings) shell::Log::AssetBox("LocationBookSettings for location {} not found!", _locationId);
}

void LocationBookDialog::BuildChapterItems() {
  // Comes before the check for settings, so that a missing book does not leave the last location's
  // chapters under the new header.
  ClearChapterItems();
  if (!_locationBookSettings) return;
  for (const LocationBookChapterData& chapter : _locationBookSettings->GetChapters()) {
    // A chapter with level 12 is left out for a player at 11 and included from 12 on.
    if (chapter.GetAvailableAfterUserLevel() > Player().userLevel) continue;
    const Ref<LocationBookChapterItem> item = Instantiate(_locationBookChapterItemPrefab, _scrollRect->Content());
    item->Init(this, chapter);
    item->BuildContentItems();
    item->HideAlpha(false);
    _chapterItems.push_back(item);
  }
  // Waits for the whole list, since the last chapter is the last one unlocked, which need not be
  // the last in the settings.
  UpdateChapterItemsLastState();
  Layout::RebuildNow(*_scrollRect->Content());
}

void LocationBookDialog::ClearChapterItems() {
  // The exchange empties the member before the first node is destroyed, so _chapterItems does not
  // hold destroyed items.
  for (const Ref<LocationBookChapterItem>& item : std::exchange(_chapterItems, {})) DestroyImmediate(item->Node());
}

void LocationBookDialog::UpdateChapterItemsLastState() {
  for (const Ref<LocationBookChapterItem>& item : _chapterItems) item->SetLast(item == _chapterItems.back());
}

void LocationBookDialog::ShowAlphaChapterItems(bool smoothly, float time, float delay, Action onComplete) {
  const std::vector<Ref<LocationBookChapterItem>> items = _chapterItems;  // The completion may replace them.
  // The fades share one counted callback, so onComplete runs once after all of them and not once
  // for each chapter.
  const Action faded = shell::AfterAll(items.size(), onComplete);
  for (const Ref<LocationBookChapterItem>& item : items) item->ShowAlpha(smoothly, time, delay, faded);
}

void LocationBookDialog::HideAlphaChapterItems(bool smoothly, float time, float delay, Action onComplete) {
  const std::vector<Ref<LocationBookChapterItem>> items = _chapterItems;
  const Action faded = shell::AfterAll(items.size(), onComplete);
  for (const Ref<LocationBookChapterItem>& item : items) item->HideAlpha(smoothly, time, delay, faded);
}

void LocationBookDialog::UpdateBackNextButtons(bool smoothly) {
  // Both bounds matter: a player who has reached location 5 of 8 gets no next button on book 5,
  // and book 8 has none for anyone.
  const bool hasNext = _locationId < Player().GetCurrentLocationId() && _locationId < GameSettings::GetMaxLocationId();
  _locationId > 1 ? _backButton->ShowScale(smoothly) : _backButton->HideScale(smoothly);
  hasNext ? _nextButton->ShowScale(smoothly) : _nextButton->HideScale(smoothly);
}

void LocationBookDialog::BackChapter() {
  if (_locationId > 1) TurnTo(_locationId - 1);
}

void LocationBookDialog::NextChapter() {
  if (_locationId < GameSettings::GetMaxLocationId()) TurnTo(_locationId + 1);
}

void LocationBookDialog::TurnTo(int locationId) {
  // Sets the flag and tests its old value in one step. A turn asked for during another is dropped,
  // not queued.
  if (std::exchange(_switchingChapterNow, true)) return;
  _locationId = locationId;
  UpdateBackNextButtons(true);
  const auto replace = [this] {
    // Done while the old chapters are transparent, so the jump back to the top is not seen.
    _scrollRect->SetVerticalNormalizedPosition(1);
    BuildBook();
    ShowAlphaChapterItems(true, kTurnFadeTime, 0, {this, [this] { _switchingChapterNow = false; }});
  };
  HideAlphaChapterItems(true, kTurnFadeTime, 0, {this, replace});
}

void LocationBookDialog::OpenScroll(Action onComplete) {
  // Stops a roll still under way, so that two tweens do not drive the same height.
  _rollLtd.Cancel();
  _canvasObject->SetActive(true);
  // The target height is taken from _root, so its layout has to be up to date before the size is
  // read.
  Layout::RebuildNow(*_root);
  _rollLtd = LeanSizeY(_scrollRectTransform, kOpenShare * _root->Size().y, kRollTime);
  _rollLtd.Ease(Ease::OutBack).OnComplete(onComplete);
}

void LocationBookDialog::CloseScroll(bool smoothly, Action onComplete) {
  _rollLtd.Cancel();
  // The canvas is switched off only after the roll, which keeps the chapters in view while the
  // scroll closes. onComplete is captured by value because the tween outlasts this call.
  const auto finish = [this, onComplete] {
    _canvasObject->SetActive(false);
    onComplete();
  };
  if (smoothly) {
    _rollLtd = LeanSizeY(_scrollRectTransform, kRolledHeight, kRollTime).Ease(Ease::InBack).OnComplete({this, finish});
  } else {
    SetSizeY(_scrollRectTransform, kRolledHeight);
    finish();
  }
}

bool LocationBookDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) Hide(true);
  if (IsPressed(selectedObj, _backButton)) BackChapter();
  if (IsPressed(selectedObj, _nextButton)) NextChapter();
  return true;
}

bool LocationBookDialog::Hide(bool needRemove) {
  // A second press during the closing animation stops here; otherwise it would open the locations
  // list again.
  if (WillBeHide()) return false;
  SetWillBeHide(true);
  // The list opens before the scroll starts to roll up, and gets the location now in view, which
  // after a turn differs from the one passed to Init.
  Dialogs().OpenViewLocationsDialog(0, _locationId, "");
  CloseScroll(true, {this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

}  // namespace game::castle
