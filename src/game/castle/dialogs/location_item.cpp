/*
 * Drives one card of the locations list: it loads the card's icon, derives a state from the
 * player's progress, and sets banners, buttons and progress from that state. Init shows a blank
 * card and fills it when the asynchronous load returns, while InitComingSoon fills it at once.
 * ReadState decides and ShowState applies, so UpdateState can be repeated whenever progress
 * changes. Show and Hide slide _root with a tween under one shared name, and button clicks are
 * passed to the owning dialog.
 */
#include "game/castle/dialogs/location_item.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/castle/dialogs/location_icon.h"
#include "game/castle/dialogs/view_locations_dialog.h"
#include "game/castle/dialogs/view_locations_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::castle {
namespace {

using namespace shell::RectTransformExtensions;

constexpr int kComingSoonTextId = 878;
constexpr float kProgressTime = 0.4f;

void SetShown(ui::AnimatedButton& button, bool isShown) {
  isShown ? button.ShowScale(false) : button.HideScale(false);
}

}  // namespace

REGISTER_CLASS(LocationItem);

void LocationItem::Describe(Fields<LocationItem>& fields) {
  fields.Required("_rectTransform", &LocationItem::_rectTransform);
  fields.Required("_root", &LocationItem::_root);
  fields.Required("_headerText", &LocationItem::_headerText);
  fields.Required("_dummyToIcon", &LocationItem::_dummyToIcon);
  fields.Required("_lock", &LocationItem::_lock);
  fields.Required("_viewButton", &LocationItem::_viewButton);
  fields.Required("_bookButton", &LocationItem::_bookButton);
  fields.Required("_buttonsContainer", &LocationItem::_buttonsContainer);
  fields.Required("_progresLocation", &LocationItem::_progresLocation);
  fields.Required("_progressLabel", &LocationItem::_progressLabel);
  fields.Required("_completeBanner", &LocationItem::_completeBanner);
  fields.Required("_lockBanner", &LocationItem::_lockBanner);
}

void LocationItem::Init(Ref<ViewLocationsDialog> dialog, int locationId, Action onComplete) {
  _viewLocationsDialog = dialog;
  _locationId = locationId;
  _headerText->SetText("");
  // Banners, lock, buttons and progress are all off in this state, so the card claims nothing
  // about the location while the icon loads.
  ShowState(State::Blank);

  const std::string path = fmt::format("Dialogs/ViewLocations/Location_{:02}", locationId);
  const auto fill = [this, path, onComplete](Ref<castle::LocationIcon> original) {
    // Without an icon the card stays blank: its buttons are not listened to and onComplete does
    // not run.
    if (!CreateIcon(original, path)) return;
    shell::SetLocalizedText(_headerText, ViewLocationsSettings::Instance().GetLocationName(_locationId));
    ListenTo(_viewButton, _bookButton);
    UpdateState();
    onComplete();
  };
  Assets::LoadAsync<castle::LocationIcon>(path, {this, fill});
}

void LocationItem::InitComingSoon(Ref<ViewLocationsDialog> dialog) {
  _viewLocationsDialog = dialog;
  // Has to be set before UpdateState: _locationId stays 0 here, which would read as completed for
  // a player at location 1 or later.
  _isComingSoon = true;
  shell::SetLocalizedText(_headerText, kComingSoonTextId);
  const std::string path = "Dialogs/ViewLocations/Coming_soon";
  // The result can be ignored because ShowState copes with a missing icon, and the header is
  // already set.
  CreateIcon(Assets::Load<castle::LocationIcon>(path), path);
  UpdateState();
}

bool LocationItem::CreateIcon(Ref<castle::LocationIcon> original, const std::string& path) {
  if (!original) {
    shell::Log::Message("not found " + path);
    shell::Log::Assert();
    return false;
  }
  _locationIcon = Instantiate(original, _dummyToIcon);
  _locationIcon->Init();
  // Clears the offset and scale saved in the prefab, so the icon sits exactly on its dummy.
  _locationIcon->Node().SetLocalPosition(kZero);
  _locationIcon->Node().SetLocalScale(1);
  return true;
}

bool LocationItem::IsCurrent() const {
  return _locationId == Player().GetCurrentLocationId();
}

LocationItem::State LocationItem::ReadState() const {
  if (_isComingSoon) return State::ComingSoon;
  // Tested before the current location, so one that is current but already finished counts as
  // completed. For a player at 4, locations 1 to 3 are completed, 5 is next, and 4 is current
  // until it is marked as finished.
  if (_locationId < Player().GetCurrentLocationId() || Player().IsLocationWasCompleted(_locationId)) {
    return State::Completed;
  }
  return IsCurrent() ? State::Current : State::Next;
}

void LocationItem::UpdateState() {
  ShowState(ReadState());
}

void LocationItem::ShowState(State state) {
  const bool isLocked = state == State::ComingSoon || state == State::Next;
  // The icon is null until its load returns. The entry that announces more is locked as well, but
  // keeps its colours.
  if (_locationIcon) state == State::Next ? _locationIcon->MakeGray() : _locationIcon->MakeColor();
  _completeBanner->SetActive(state == State::Completed);
  _lockBanner->SetActive(isLocked);
  _lock->SetActive(isLocked);
  SetShown(*_viewButton, state == State::Completed);
  SetShown(*_bookButton, state == State::Completed || state == State::Current);
  _progresLocation->Node().SetActive(state == State::Current);
  // The progress figures are asked for without a location id, so they are read only for the card
  // of the current location.
  if (state == State::Current) UpdateProgress(false);
  // Comes after the buttons are switched, so that the container is laid out for the ones now
  // shown.
  Layout::RebuildNow(*_buttonsContainer);
}

void LocationItem::UpdateProgress(bool smoothly) {
  const int percent = ToInt(Locations().GetProgressBuiltObjectsInLocation() * 100);
  // The counts become floats so that the bar gets a fraction: 3 of 12 objects give 0.25, where
  // integer division would give 0.
  const auto built = static_cast<float>(Locations().GetCountBuiltObjectsInLocation());
  const auto total = static_cast<float>(Locations().GetCountObjectsInLocation());
  _progressLabel->SetProgress(percent, smoothly, kProgressTime, 0, "", "%", {}, {}, Ease::OutExpo);
  // A location with no objects shows an empty bar instead of dividing by zero.
  _progresLocation->SetProgress(total > 0 ? built / total : 0, smoothly, kProgressTime, 0, {}, Ease::OutExpo);
}

void LocationItem::Tick() {
  Interactable::Tick();
  RefreshVisibility();
}

bool LocationItem::RefreshVisibility() {
  // With no dialog set there is no scroll view to measure against, so the last answer stands,
  // which is false at the start.
  if (!_viewLocationsDialog) return _isVisible;
  _isVisible =
      !shell::ScrollRectExtensions::CheckItemInVisibleByVertical(_viewLocationsDialog->ScrollRect(), _rectTransform);
  _root->SetActive(_isVisible);
  return _isVisible;
}

void LocationItem::PrepareSlide() {
  // The resting place is recorded once, before the first slide moves the card. Read again later,
  // it could be a point off the screen or halfway through a slide.
  if (!_initRootAnchoredPosition) _initRootAnchoredPosition = _root->AnchoredPosition();
  // A slide still running would overwrite the position that the caller sets next.
  _ltdManager.TryCancelLtd("move_root");
  _root->SetLocalScale(1);
}

float LocationItem::CardX(float side) const {
  // The shift is a whole scene width plus the card's own: with a scene of 1000, a card of 300 and
  // a resting x of 20, the sides -1, 0 and 1 give -1280, 20 and 1320.
  return _initRootAnchoredPosition->x + side * (App().MainScene()->SizeScene().x + _root->Size().x);
}

void LocationItem::Show(bool smoothly, float time, float delay, Action onComplete) {
  PrepareSlide();
  _root->SetActive(true);
  // An animated entry starts beyond the left edge, while an immediate one goes straight to the
  // resting place.
  SetAnchoredPositionX(_root, CardX(smoothly ? -1 : 0));
  if (!smoothly) return onComplete();
  _ltdManager.Play("move_root", LeanMoveAnchoredX(_root, CardX(0), time).Delay(delay).Ease(Ease::OutQuint), onComplete);
}

void LocationItem::Hide(bool smoothly, float time, float delay, Action onComplete) {
  PrepareSlide();
  if (!smoothly) {
    // Parks the card on the left, where an animated Show begins, although an animated Hide leaves
    // to the right.
    SetAnchoredPositionX(_root, CardX(-1));
    return onComplete();
  }
  _ltdManager.Play("move_root", LeanMoveAnchoredX(_root, CardX(1), time).Delay(delay).Ease(Ease::InQuint), onComplete);
}

bool LocationItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // A click that the base class refuses goes no further, so neither button acts on it.
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _viewButton)) ViewLocation();
  if (IsPressed(selectedObj, _bookButton)) OpenBook();
  return true;
}

void LocationItem::ViewLocation() {
  _viewLocationsDialog->ViewLocation(*this);
}

void LocationItem::OpenBook() {
  _viewLocationsDialog->OpenBook(*this);
}

}  // namespace game::castle
