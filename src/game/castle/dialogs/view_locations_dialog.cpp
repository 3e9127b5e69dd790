/*
 * Runs the dialog that lists the locations and can show one of them over the list. Init hides the
 * header and starts a routine that adds the entries frame by frame. Once the dialog has been
 * shown, the header comes in and the entries built so far slide in after it, while those built
 * later slide in on their own. Entering or leaving a viewed location goes through
 * ChangeBehindCurtain, with _lockDialog refusing clicks meanwhile. Leaving the dialog goes through
 * Hide, which slides the entries out before the base class hides it.
 */
#include "game/castle/dialogs/view_locations_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "game/castle/dialogs/location_book_dialog.h"
#include "game/castle/dialogs/location_item.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/settings/game_settings.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/radial_fade.h"

namespace game::castle {
namespace {

// These three are added to the dialog's own sorting order. A viewed location lies under the
// ribbon, and the close button lies above both, so that it can still be pressed to leave the
// location.
constexpr int kLocationOrder = 100;
constexpr int kRibbonOrder = 500;
constexpr int kCloseButtonOrder = 9999;
constexpr float kBottomMargin = 30;
// The size a location is taken to have at scale 1. CreateLocation divides the scene's size by it.
constexpr Vec2 kLocationSize{1536, 2048};
constexpr float kHeaderTime = 0.5f;
constexpr float kSlideTime = 0.4f;
constexpr float kSlideInterval = 0.1f;
constexpr float kCurtainTime = 0.5f;
constexpr float kNextDialogDelay = 0.4f;

}  // namespace

REGISTER_CLASS(ViewLocationsDialog);

void ViewLocationsDialog::Describe(Fields<ViewLocationsDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_ribbonCanvas", &ViewLocationsDialog::_ribbonCanvas);
  fields.Required("_rectTransform", &ViewLocationsDialog::_rectTransform);
  fields.Required("_closeButton", &ViewLocationsDialog::_closeButton);
  fields.Required("_scrollRect", &ViewLocationsDialog::_scrollRect);
  fields.Required("_locationItemPrefab", &ViewLocationsDialog::_locationItemPrefab);
  fields.Required("_locationDummy", &ViewLocationsDialog::_locationDummy);
  fields.Required("_verticalLayoutGroup", &ViewLocationsDialog::_verticalLayoutGroup);
  fields.Required("_headerObject", &ViewLocationsDialog::_headerObject);
  fields.Required("_previewInputBlocker", &ViewLocationsDialog::_previewInputBlocker);
}

// OnChangeCanvasSize must come first, because InitHeader works out the header's hidden position
// from the size of _rectTransform.
void ViewLocationsDialog::Init(int forceFocusLocationId, std::string place) {
  OnChangeCanvasSize();
  _forceFocusLocationId = forceFocusLocationId;
  _place = std::move(place);
  ListenTo(_closeButton);
  _closeButton->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kCloseButtonOrder);
  _closeButton->HideScale(false);
  InitHeader();
  StartRoutine(this, BuildLocationItems());
}

void ViewLocationsDialog::OnChangeCanvasSize() {
  CoverScene(*_rectTransform);
  // A banner's height is cut to a whole number, so 90.6 gives a padding of 90. Without a banner
  // the padding is kBottomMargin.
  const profile::AdvertisingManager& advertising = App().AdvertisingManager();
  _verticalLayoutGroup->SetBottomPadding(advertising.IsBannerShownNow() ? std::trunc(advertising.GetSizeBanner().y)
                                                                        : kBottomMargin);
}

void ViewLocationsDialog::InitHeader() {
  _headerInfo = shell::GameObjectInfo(_headerObject);
  // The header keeps its x and waits above: in a dialog 2000 high, a header 200 high is hidden at
  // y = 2000 + 100 = 2100.
  _headerInfo.SetLocalHidePosition(
      {_headerInfo.InitLocalPosition().x, _rectTransform->Size().y + _headerObject->Size().y / 2});
  _headerInfo.ReturnToHideLocalPosition(false);
  _ribbonCanvas->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kRibbonOrder);
}

Routine ViewLocationsDialog::BuildLocationItems() {
  // Ids start at 1, and the highest one is included. The wait comes before the entry, so no entry
  // is made within Init itself.
  for (int id = 1; id <= shell::GameSettings::GetMaxLocationId(); ++id) {
    co_await Wait::NextFrame();
    AddLocationItem([&](LocationItem& item) { item.Init(this, id); });
  }
  co_await Wait::NextFrame();
  AddLocationItem([&](LocationItem& item) { item.InitComingSoon(this); });
  // Until this is set, OpenBook does nothing. The focus waits for the last entry too, since each
  // one added changes the length of the list.
  _buildLocationItemComplete = true;
  FocusOnCurrentLocationItem(false);
}

void ViewLocationsDialog::AddLocationItem(FunctionView<void(LocationItem&)> init) {
  const Ref<LocationItem> item = Instantiate(_locationItemPrefab, _scrollRect->Content());
  init(*item);
  item->Hide(false);
  // An entry made before the dialog was shown stays hidden until ShowLocationItems slides in the
  // whole list. One made later slides in here, alone, unless the dialog is already leaving.
  if (_wasShown && !WillBeHide()) SlideLocationItems({item}, &LocationItem::Show, true, {});
  _locationItems.push_back(item);
}

Ref<LocationItem> ViewLocationsDialog::GetCurrentLocationItem() const {
  return GetLocationItemById(Player().GetCurrentLocationId());
}

// Gives null when no entry has the id, which is also the case while that entry has yet to be
// built.
Ref<LocationItem> ViewLocationsDialog::GetLocationItemById(int locationId) const {
  const auto found =
      std::ranges::find(_locationItems, locationId, [](Ref<LocationItem> item) { return item->LocationId(); });
  return found != _locationItems.end() ? *found : nullptr;
}

void ViewLocationsDialog::FocusOnCurrentLocationItem(bool smoothly) {
  const Ref<LocationItem> item =
      _forceFocusLocationId > 0 ? GetLocationItemById(_forceFocusLocationId) : GetCurrentLocationItem();
  if (!item) return shell::Log::Assert("the locations list has no entry to open on");
  // The new entries must have their final places before the scroll position is worked out from
  // them.
  Layout::RebuildNow(*_scrollRect->Content());
  if (smoothly) {
    shell::ScrollRectExtensions::ScrollToItem(_scrollRect, item->Node(), kSlideTime);
  } else {
    shell::ScrollRectExtensions::FocusOnItem(_scrollRect, item->Node());
  }
}

void ViewLocationsDialog::OnShownComplete() {
  const auto showList = [this] {
    // Set in the same step that shows the list, so an entry is shown either by ShowLocationItems
    // or by AddLocationItem, not by both.
    _wasShown = true;
    ShowLocationItems(true);
    _closeButton->ShowScale(true);
  };
  ShowHeader({this, showList});
}

void ViewLocationsDialog::ShowHeader(Action onComplete) {
  _headerInfo.MoveToInitLocalPosition(kHeaderTime, 0, Ease::OutBack, onComplete);
}

void ViewLocationsDialog::HideHeader(Action onComplete) {
  _headerInfo.MoveToHideLocalPosition(kHeaderTime, 0, Ease::InBack, onComplete);
}

void ViewLocationsDialog::ShowLocationItems(bool smoothly, Action onComplete) {
  SlideLocationItems(_locationItems, &LocationItem::Show, smoothly, onComplete);
}

void ViewLocationsDialog::HideLocationItems(bool smoothly, Action onComplete) {
  SlideLocationItems(_locationItems, &LocationItem::Hide, smoothly, onComplete);
}

// A copy of the list: a slide that ends at once may call back, and what is called back may change the list.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ViewLocationsDialog::SlideLocationItems(std::vector<Ref<LocationItem>> items, Slide slide, bool smoothly,
                                             Action onComplete) {
  Layout::RebuildAllNow();
  // Entries out of sight get this callback as well, because the count covers the whole list and
  // not just the entries that move smoothly.
  const Action finished = shell::AfterAll(items.size(), onComplete);
  float delay = 0;
  // The delay grows only after an entry in sight. If the second to fourth of five are in sight,
  // they start at 0, 0.1 and 0.2 s, and the last of them ends at 0.2 + 0.4 = 0.6 s.
  for (const Ref<LocationItem>& item : items) {
    const bool isVisible = item->RefreshVisibility();
    ((*item).*slide)(smoothly && isVisible, kSlideTime, delay, finished);
    // The slide may have moved the entry at once, so its visibility is worked out again. The delay
    // still goes by what was seen before the slide.
    item->RefreshVisibility();
    if (isVisible) delay += kSlideInterval;
  }
}

bool ViewLocationsDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj) || _lockDialog) return false;
  if (IsPressed(selectedObj, _closeButton)) OnClickCloseButton();
  return true;
}

void ViewLocationsDialog::OnClickCloseButton() {
  // The button has two uses: over a viewed location it leads back to the list, and otherwise it
  // closes the dialog.
  if (_location) return HideLocation();
  Dialog::OnClickCloseButton();
  Hide(true);
}

void ViewLocationsDialog::ViewLocation(const LocationItem& item) {
  if (_lockDialog || WillBeHide()) return;
  _previewInputBlocker->SetActive(true);
  const auto replay = [this] {
    // CreateLocation may have made nothing, so there may be no building to replay once the curtain
    // is open.
    if (_location) _location->ViewBuild();
  };
  // The id is copied because the change runs after the curtain has closed, when the reference to
  // the entry may no longer hold.
  ChangeBehindCurtain({this, [this, id = item.LocationId()] { CreateLocation(id); }}, {this, replay});
}

void ViewLocationsDialog::HideLocation() {
  // The blocker stays up until the curtain has opened again, so the list takes no input during the
  // change.
  ChangeBehindCurtain({this, [this] { Destroy(_location->Node()); }},
                      {this, [this] { _previewInputBlocker->SetActive(false); }});
}

void ViewLocationsDialog::ChangeBehindCurtain(Action change, Action onComplete) {
  _lockDialog = true;
  // The lock is lifted before onComplete runs, so whatever that starts finds the dialog open to
  // clicks. By then the curtain has taken 0.5 s to close and 0.5 s to open.
  const Action unlock{this, [this, onComplete] {
                        _lockDialog = false;
                        onComplete();
                      }};
  // The curtain is the scene's, and must open again even if this dialog is gone by then.
  const Ref<ui::RadialFade> curtain = App().MainScene()->GlobalRadialFade;
  curtain->EnableFade(1, kCurtainTime, 0, Unowned([curtain, change, unlock] {
                        change();
                        curtain->DisableFade(kCurtainTime, 0, unlock);
                      }));
}

void ViewLocationsDialog::CreateLocation(int locationId) {
  _location = LocationsController::InstantiateLocation(locationId, _locationDummy);
  // With no location to show, the blocker that ViewLocation raised must go, or the list would stay
  // blocked.
  if (!_location) return _previewInputBlocker->SetActive(false);
  _location->Node().SetLocalScale(1);
  _location->Node().SetLocalPosition(kZero);
  const Vec2 scene = App().MainScene()->SizeScene();
  // The larger ratio makes the location cover the scene, with the excess running over the edges.
  // For a scene of 1080 by 1920 the ratios are 0.70 and 0.94; at 0.94 the location is 1440 wide
  // and 1920 high.
  _locationDummy->SetLocalScale(std::max(scene.x / kLocationSize.x, scene.y / kLocationSize.y));
  _locationDummy->SetWorldPosition(kZero);
  _location->InitView(locationId, GetSortingLayer(), GetSortingOrder() + kLocationOrder);
}

void ViewLocationsDialog::OpenBook(const LocationItem& item) {
  if (!_buildLocationItemComplete || _openingBook || WillBeHide()) return;
  _openingBook = true;
  // Hide reads _place when the entries have slid out. Clearing it keeps the options dialog from
  // opening along with the book.
  _place.clear();
  Hide(true);
  Dialogs().Open<LocationBookDialog>(ui::TypeDialog::LocationBook, kNextDialogDelay, item.LocationId());
}

bool ViewLocationsDialog::Hide(bool needRemove) {
  // This comes first so that entries still being built stay hidden and ViewLocation and OpenBook
  // refuse from now on.
  SetWillBeHide(true);
  _closeButton->HideScale(true);
  HideHeader();
  const auto leave = [this, needRemove] {
    if (_place == "options_dialog") Dialogs().OpenOptionsDialog(kNextDialogDelay);
    Dialog::Hide(needRemove);
  };
  // The base class hides the dialog when the entries are done; the header's own slide is not
  // waited for. The method returns true before that.
  HideLocationItems(true, {this, leave});
  return true;
}

}  // namespace game::castle
