/*
 * Builds the sections of the store in a scroll view and plays their entrance and exit as chains of
 * callbacks. On the way in, the dialog's header drops first, then each section brings its content
 * and after it its own header, and the close button appears last. `Hide` goes the other way and
 * reaches `EndHide` when everything has left. Both directions walk `_sections`, which `Init`
 * fills, and `_isLeaving` stops the entrance and a second exit.
 */
#include "game/store/store_dialog.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/strip/armor_activities_controller.h"
#include "game/events/strip/board_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/containers/events_container.h"
#include "game/store/containers/offers_container.h"
#include "game/store/offer_of_the_day.h"
#include "game/store/offers/offers.h"
#include "game/store/sale_data.h"
#include "game/store/views/drawing_order.h"
#include "game/ui/buttons/animated_button.h"

namespace game::store {
namespace {

constexpr float kHeaderTime = 0.5f;
constexpr float kContentTime = 0.4f;
constexpr float kSectionHeaderTime = 0.2f;
constexpr float kFocusTime = 0.5f;
constexpr float kReturnDelay = 0.5f;
constexpr float kIgnoreTimeAfterRemoval = 2;
constexpr float kBottomPadding = 30;
constexpr int kRibbonOrder = 500;

}  // namespace

REGISTER_CLASS(StoreDialog);

void StoreDialog::Describe(Fields<StoreDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_ribbonCanvas", &StoreDialog::_ribbonCanvas);
  fields.Required("_headerObject", &StoreDialog::_headerObject);
  fields.Required("_scrollRect", &StoreDialog::_scrollRect);
  fields.Required("_verticalLayoutGroup", &StoreDialog::_verticalLayoutGroup);
}

void StoreDialog::Init() {
  // Comes first because the hidden position of the header is measured from the height of `_root`.
  OnChangeCanvasSize();
  _closeButton->HideScale(false);
  _headerGameObjectInfo = shell::GameObjectInfo(_headerObject);
  // Keeps x, so that the header moves straight up and down. With a root 1000 high and a header 200
  // high, the hidden y is 1000 + 100 = 1100.
  _headerGameObjectInfo.SetLocalHidePosition(
      {_headerObject->LocalPosition().x, _root->Size().y + _headerObject->Size().y / 2});
  _headerGameObjectInfo.ReturnToHideLocalPosition(false);
  PlaceAbove(*this, *_ribbonCanvas, kRibbonOrder);

  BuildContainers();
  // Done without animation, so that `ShowSections` can later bring the contents in from the left.
  // The exit sends them to the right.
  for (const Section& section : _sections) section.container->HideContent(kLeft, false, 0, 0);
  _scrollRect->SetVerticalNormalizedPosition(1);
  Player().Offers().OnRemoveOffer.Add({this, &StoreDialog::OnRemoveOffer});
}

void StoreDialog::OnChangeCanvasSize() {
  CoverScene(*_root);
  const profile::AdvertisingManager& advertising = App().AdvertisingManager();
  // A banner that is on screen takes its height from the bottom of the list, so the last section
  // can still be scrolled clear of it.
  _verticalLayoutGroup->SetBottomPadding(
      advertising.IsBannerShownNow() ? static_cast<float>(ToInt(advertising.GetSizeBanner().y)) : kBottomPadding);
}

// The order of the calls is the order of `_sections`. Crystals and packs are added without a
// condition, so the list is not empty and `_crystalsContainer` is set. The delays are fixed for
// each section: one that is left out does not bring the later ones forward.
void StoreDialog::BuildContainers() {
  const profile::User& user = Player();
  if (!user.Offers().GetActiveOffers().empty()) {
    _eventsContainer = AddSection("Events/EventsContainer", 0, 0).As<EventsContainer>();
    if (!LockFocusOnLastOpenOffer) _eventsContainer->FocusOnOffer(user.Offers().lastOpenOfferName);
  }
  if (user.OfferOfTheDay().IsAvailable()) AddSection("OfferOfTheDay/OfferOfTheDayContainer", 0.2f, 0.1f);
  // The list is empty until the first draw has succeeded, and the store then opens without this
  // section.
  if (!user.SaleData().GetItemsSettings().empty()) AddSection("Sales/SalesContainer", 0.3f, 0.2f);
  _crystalsContainer = AddSection("Crystals/CrystalsContainer", 0.4f, 0.3f);
  AddSection("Packs/PacksContainer", 0.5f, 0.4f, true);
}

Ref<OffersContainer> StoreDialog::AddSection(std::string_view path, float showDelay, float hideDelay,
                                             bool keepsLayout) {
  const auto container =
      Assets::Instantiate<OffersContainer>(fmt::format("Dialogs/Store/Containers/{}", path), _scrollRect->Content());
  container->Init(this);
  container->HideHeader(false, 0, 0);
  container->ForceRebuild();
  if (!keepsLayout) {
    container->UpdateInitLocalPositionContent();
    container->UpdateLayout();
  }
  _sections.push_back({container, showDelay, hideDelay});
  return container;
}

bool StoreDialog::HasEventsContainer() const {
  // The focus methods ask here first, so without offers they report the mistake and leave the
  // scroll position alone.
  if (!_eventsContainer) shell::Log::Assert("the store has no special offers to turn to");
  return static_cast<bool>(_eventsContainer);
}

void StoreDialog::FocusOnOffer(std::string_view offerName) {
  if (HasEventsContainer()) _eventsContainer->FocusOnOffer(offerName);
}

void StoreDialog::FocusOnFirstLimitedOffer() {
  if (HasEventsContainer()) _eventsContainer->FocusOnFirstLimitedOffer();
}

void StoreDialog::FocusToCrystalsContainer() {
  // An offer may have become active after the sections were built, so the container is tested as
  // well: without it there is nothing to scroll to.
  const bool isOnOffer =
      _eventsContainer && Player().Offers().CheckHaveActiveOffersByTypeProduct(events::TypeProduct::Crystal);
  shell::ScrollRectExtensions::ScrollToItem(
      _scrollRect, isOnOffer ? _eventsContainer->Node() : _crystalsContainer->Node(), kFocusTime);
}

// On false no crystals have been taken, and the caller must not hand anything over.
bool StoreDialog::TrySpendCrystals(int count, std::string_view reason) {
  if (!Player().IsHaveCountCrystals(count)) {
    FocusToCrystalsContainer();
    return false;
  }
  Player().DecrementCountCrystals(count, reason, true);
  return true;
}

// The exit may begin at any point of the entrance, and a step of the entrance would cancel the exit's tweens. So each
// step first makes sure that the store is staying.
void StoreDialog::OnShownComplete() {
  if (_isLeaving) return;
  _headerGameObjectInfo.MoveToInitLocalPosition(kHeaderTime, 0, Ease::OutBack, {this, &StoreDialog::ShowSections});
}

void StoreDialog::ShowSections() {
  if (_isLeaving) return;
  // All sections start together and differ by their delay alone. The crystals, for example, wait
  // 0.4 s, slide for 0.4 s and show their header for 0.2 s, which makes about 1 s.
  for (const Section& section : _sections) {
    // Captures the container by copy, because the callback runs long after the loop has ended.
    const auto showHeader = [this, container = section.container] {
      if (_isLeaving) return;
      container->ShowHeader(true, kSectionHeaderTime, 0, {this, [this, container] { OnSectionShown(container); }});
    };
    section.container->ShowContent(true, kContentTime, section.showDelay, {this, showHeader});
  }
}

void StoreDialog::OnSectionShown(Ref<OffersContainer> container) {
  if (container == _eventsContainer) _isShownEvents = true;
  // The last section has the longest delay, so its arrival stands for the end of the entrance.
  if (container == _sections.back().container) _closeButton->ShowScale(true);
}

void StoreDialog::OnRemoveOffer() {
  // `IsSelling` is false while this time runs, so the sections can see that nothing may be bought
  // from a list that has just changed.
  SetIgnoreTime(kIgnoreTimeAfterRemoval);
  Hide(true);
}

bool StoreDialog::Hide(bool needRemove) {
  // A second call changes nothing: the exit under way goes on with the `needRemove` of the first
  // call.
  if (std::exchange(_isLeaving, true)) return true;
  // From here on `IsSelling` is false, although the sections stay visible for a while.
  SetWillBeHide(true);
  _closeButton->HideScale(true);

  const auto hideHeader = [this, needRemove] {
    _headerGameObjectInfo.MoveToHideLocalPosition(kHeaderTime, 0, Ease::InBack,
                                                  {this, [this, needRemove] { EndHide(needRemove); }});
  };
  // Counts the sections that have left, and the header goes after the last one. Each section has
  // to report exactly once, or the dialog would stay open or lose its header too early.
  const Action onSectionGone = shell::AfterAll(_sections.size(), {this, hideHeader});
  for (const Section& section : _sections) {
    const auto hideContent = [container = section.container, onSectionGone] {
      container->HideContent(kRight, true, kContentTime, 0, onSectionGone);
    };
    // The section headers leave at different times, each followed by its content. The packs, with
    // the delay 0.4 s, are gone after about 0.4 + 0.2 + 0.4 = 1 s.
    section.container->HideHeader(true, kSectionHeaderTime, section.hideDelay, {this, hideContent});
  }
  Player().Offers().UpdateLastChanges();
  return true;
}

void StoreDialog::EndHide(bool needRemove) {
  // The base class is called only now, because closing the dialog earlier would cut the exit
  // short. An opener other than the two below gets nothing reopened.
  ClosableDialog::Hide(needRemove);
  if (_placeFromWhichOpened == "castle_journey") {
    Strip().BoardActivitiesController()->OpenCastleJourneyDialogs(kReturnDelay);
  } else if (_placeFromWhichOpened == "dig") {
    Strip().ArmorActivitiesController()->OpenDigDialogs(kReturnDelay, false, false);
  }
}

}  // namespace game::store
