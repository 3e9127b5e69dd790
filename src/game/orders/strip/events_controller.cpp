/*
 * Builds the row of buttons over the board, keeps its slots in a fixed order and scrolls it.
 * `Init` creates the controllers; until then the accessors give none and the screen hooks have
 * nothing to pass on. A new button goes through `PlaceEventItem`, which puts it into a fresh slot,
 * and `_sortingItems` holds the order that is copied to the scene. The scrolling methods share one
 * tween and one freeze count. When the screen is ready, a requested treasury dialog goes ahead of
 * the controllers' own dialogs.
 */
#include "game/orders/strip/events_controller.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/board/generators/game_screen.h"
#include "game/events/strip/armor_activities_controller.h"
#include "game/events/strip/battle_pass_activities_controller.h"
#include "game/events/strip/board_activities_controller.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/event_item.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"

namespace game::orders {

namespace {

namespace Scroll = shell::ScrollRectExtensions;

// The row from left to right. The index here is the sort key, so a new slot type needs an entry to
// get its proper place.
constexpr std::array kSlotOrder = {SlotType::kBox,
                                   SlotType::kBuild,
                                   SlotType::kDailyTasks,
                                   SlotType::kAcademy,
                                   SlotType::kTournament,
                                   SlotType::kMergeActivities,
                                   SlotType::kBattlePassActivities,
                                   SlotType::kArmorActivities,
                                   SlotType::kBoardActivities,
                                   SlotType::kTask};

// An unknown type goes first.
std::ptrdiff_t GetSlotPosition(Ref<SortingItem> slot) {
  const auto found = std::ranges::find(kSlotOrder, slot->Type());
  // The box is at 0 and the orders at 9, so -1 sorts before them all.
  return found == kSlotOrder.end() ? -1 : found - kSlotOrder.begin();
}

}  // namespace

// Holds the controllers by value, so they live and die together, the last declared being destroyed
// first. The types are qualified because, inside `EventsController`, names such as
// `BuildController` mean its accessors.
struct EventsController::Controllers {
  orders::BuildController build;
  orders::TasksController tasks;
  orders::BoxController box;
  orders::DailyTasksController dailyTasks;
  orders::AcademyController academy;
  events::strip::TournamentsController tournaments;
  events::strip::MergeActivitiesController mergeActivities;
  events::strip::BattlePassActivitiesController battlePassActivities;
  events::strip::ArmorActivitiesController armorActivities;
  events::strip::BoardActivitiesController boardActivities;
};

REGISTER_CLASS(EventsController);

void EventsController::Describe(Fields<EventsController>& fields) {
  fields.Required("_underScrollLayer", &EventsController::_underScrollLayer);
  fields.Required("_scrollRect", &EventsController::_scrollRect);
  fields.Required("_sortingItemPrefab", &EventsController::_sortingItemPrefab);
}

// Defined here and not in the header, because `unique_ptr` needs the complete `Controllers` to
// destroy it.
EventsController::EventsController() = default;
EventsController::~EventsController() = default;

void EventsController::Init() {
  // All exist before the first one starts, because they subscribe to each other.
  _controllers = std::make_unique<Controllers>();
  // The accessors already work from here on, so a controller can reach one that is listed later
  // but has not been initialised yet.
  _controllers->build.Init();
  _controllers->tasks.Init();
  _controllers->box.Init();
  _controllers->dailyTasks.Init();
  _controllers->academy.Init();
  _controllers->tournaments.Init();
  _controllers->mergeActivities.Init();
  _controllers->battlePassActivities.Init();
  _controllers->armorActivities.Init();
  _controllers->boardActivities.Init();
}

Ref<BuildController> EventsController::BuildController() const {
  // Points into the block that `_controllers` owns, so the result must not outlive the strip. The
  // same holds for the accessors below.
  return _controllers ? &_controllers->build : nullptr;
}

Ref<TasksController> EventsController::TasksController() const {
  return _controllers ? &_controllers->tasks : nullptr;
}

Ref<BoxController> EventsController::BoxController() const {
  return _controllers ? &_controllers->box : nullptr;
}

Ref<DailyTasksController> EventsController::DailyTasksController() const {
  return _controllers ? &_controllers->dailyTasks : nullptr;
}

Ref<AcademyController> EventsController::AcademyController() const {
  return _controllers ? &_controllers->academy : nullptr;
}

Ref<events::strip::TournamentsController> EventsController::TournamentsController() const {
  return _controllers ? &_controllers->tournaments : nullptr;
}

Ref<events::strip::MergeActivitiesController> EventsController::MergeActivitiesController() const {
  return _controllers ? &_controllers->mergeActivities : nullptr;
}

Ref<events::strip::BattlePassActivitiesController> EventsController::BattlePassActivitiesController() const {
  return _controllers ? &_controllers->battlePassActivities : nullptr;
}

Ref<events::strip::ArmorActivitiesController> EventsController::ArmorActivitiesController() const {
  return _controllers ? &_controllers->armorActivities : nullptr;
}

Ref<events::strip::BoardActivitiesController> EventsController::BoardActivitiesController() const {
  return _controllers ? &_controllers->boardActivities : nullptr;
}

void EventsController::Tick() {
  // Of the controllers, only this one is updated from the strip's tick.
  if (_controllers) _controllers->build.Update();
}

// ---- Buttons

Ref<EventItem> EventsController::PlaceEventItem(std::string_view type, std::string_view path,
                                                FunctionView<void(EventItem&)> init) {
  const Ref<EventItem> prefab = Assets::Load<EventItem>(path);
  // Checked before a slot is made, so a missing template leaves no empty slot in the row.
  if (!prefab) {
    shell::Log::Assert("not found prefab {}", path);
    return nullptr;
  }
  const Ref<SortingItem> slot = GetSortingItem(type);
  const Ref<EventItem> item = Instantiate(prefab, slot->Dummy());
  slot->AddItem(item);
  item->SetSortingItem(slot);
  // Comes after `AddItem`, so that the slot already has its button when the width is worked out.
  slot->UpdateWidth(false);
  item->SetLocalPosition({});
  // Runs once the button knows its slot, so `init` can already use `SortingItem()`.
  init(*item);
  // Instant: alpha and horizontal scale go to 0 and `IsShown` turns false, for a new button counts
  // as shown. `ShowEventItem` brings it in.
  item->Hide(false);
  // Orders draw at 500, over the other buttons at 200.
  item->SetSortingLayerAndOrder(kSortingLayer, type == SlotType::kTask ? kTaskOrder : kButtonOrder);
  // `Hide` was called without an update callback, so the layout has to be brought up to date here.
  ForceRebuildScrollRect();
  return item;
}

void EventsController::ShowEventItem(Ref<EventItem> item, bool smoothly) {
  // The layout is rebuilt on each step of the squeeze, so the neighbours move along as the slot
  // widens.
  item->Show(smoothly, kShowTime, 0, {}, RebuildAction());
}

void EventsController::HideEventItem(Ref<EventItem> item, bool smoothly, Action onComplete) {
  // The slot stays in the list, so `ShowEventItem` can bring the button back in the same place.
  item->Hide(smoothly, kShowTime, 0, onComplete, RebuildAction());
}

void EventsController::RemoveEventItem(Ref<EventItem> item, bool smoothly) {
  const Ref<SortingItem> slot = item->SortingItem();
  // Taken off the list before the animation, so a search by type no longer finds a slot that is
  // closing.
  RemoveSortingItem(slot);
  // The slot is destroyed by the completion of the squeeze. Start no other scale tween on the
  // button meanwhile: it would replace the squeeze, and the completion would not run.
  HideEventItem(item, smoothly, {slot, [slot] { Destroy(slot->Node()); }});
}

// ---- Slots

Ref<SortingItem> EventsController::GetSortingItem(std::string_view type) {
  const Ref<SortingItem> slot = Instantiate(_sortingItemPrefab, _scrollRect->Content());
  slot->SetType(type);
  _sortingItems.push_back(slot);
  // The new slot was added at the end, and a stable sort keeps equals in order, so it lands behind
  // its own type. Adding daily tasks to box, daily tasks and task sorts 0, 2, 9, 2 into 0, 2, 2,
  // 9.
  std::ranges::stable_sort(_sortingItems, {}, GetSlotPosition);
  int index = 0;
  // Renumbers every listed slot, so a place given by `SetSiblingIndexAfterItems` lasts only until
  // the next slot is made.
  for (const Ref<SortingItem>& sorted : _sortingItems) sorted->Node().SetSiblingIndex(index++);
  return slot;
}

void EventsController::RemoveSortingItem(Ref<SortingItem> slot) {
  std::erase(_sortingItems, slot);
}

Ref<SortingItem> EventsController::GetLastSortingItemByType(std::string_view type) const {
  // The list is sorted from left to right, so the first match is the leftmost. It gives none when
  // the type has no slot.
  const auto found = std::ranges::find_if(_sortingItems, [&](Ref<SortingItem> slot) { return slot->Type() == type; });
  return found == _sortingItems.end() ? nullptr : *found;
}

void EventsController::SetSiblingIndexAfterItems(Ref<SortingItem> slot, std::string_view type) {
  const Ref<SortingItem> before = GetLastSortingItemByType(type);
  if (!before || before == slot) return;
  // Moved to the end first, so that it no longer counts in the other slot's index. With this slot
  // at 1 and the other at 4, the other drops to 3 and this one goes to 4, right behind it;
  // otherwise it would be sent to 5.
  slot->Node().SetAsLastSibling();
  slot->Node().SetSiblingIndex(before->Node().SiblingIndex() + 1);
}

void EventsController::ForceRebuildScrollRect() {
  Layout::RebuildNow(*_scrollRect->Content());
}

// ---- Scrolling

void EventsController::TryFocusOnSortingItem(std::string_view type, bool smoothly, float time, float delay,
                                             Action onComplete) {
  if (const Ref<SortingItem> slot = GetLastSortingItemByType(type)) {
    TryFocusOnSortingItem(slot, smoothly, time, delay, onComplete);
  } else {
    // With no slot of the type there is nothing to scroll to, but the caller's next step still
    // runs.
    onComplete();
  }
}

bool EventsController::TryFocusOnSortingItem(Ref<SortingItem> slot, bool smoothly, float time, float delay,
                                             Action onComplete) {
  // The delay is skipped as well: `onComplete` has already run when this returns false.
  if (CheckItemVisible(slot)) {
    onComplete();
    return false;
  }
  const float x = Scroll::CalculateFocusedScrollPosition(_scrollRect, Ref(slot->Node())).x;
  ScrollToNormalizedPositionX(x, smoothly, time, delay, onComplete);
  return true;
}

void EventsController::ScrollToNormalizedPositionX(float x, bool smoothly, float time, float delay, Action onComplete) {
  // Two scroll tweens would pull the row in different directions, so the earlier one goes first.
  TryCancelScrollRectLtd();
  // Keeps the player from dragging the row while it is being moved.
  EnableScroll(false);
  const auto arrive = [this, onComplete] {
    // Done before `onComplete`, so the callback may freeze the row again or start another scroll.
    // It also clears the freeze count, so a freeze that must outlast the scroll has to be made in
    // the callback or later.
    EnableScroll(true);
    onComplete();
  };
  if (smoothly) {
    _scrollRectLtd = Scroll::ScrollToNormalizedPositionX(_scrollRect, x, time)
                         .Delay(delay)
                         .Ease(Ease::InOutQuad)
                         .OnComplete({this, arrive});
  } else {
    _scrollRect->SetHorizontalNormalizedPosition(x);
    arrive();
  }
}

void EventsController::FocusOnRectTransform(NodeRef item) {
  TryCancelScrollRectLtd();
  Scroll::FocusOnItem(_scrollRect, item);
}

void EventsController::FreezeScroll(bool freeze) {
  // After two freezes the count is 2, the first release leaves 1 and the row stays still, and the
  // second gives 0 and frees it. A release too many gives -1, which `EnableScroll` sets back to 0,
  // so the next freeze counts properly.
  _countFreezeScroll += freeze ? 1 : -1;
  EnableScroll(_countFreezeScroll <= 0);
}

void EventsController::EnableScroll(bool enable) {
  if (enable) {
    _countFreezeScroll = 0;
  } else {
    // Stops the row's own motion, so it does not glide on when the player has just let go. The
    // count is left alone, so a single `FreezeScroll(false)` can end a plain disable.
    _scrollRect->StopMovement();
  }
  _scrollRect->SetEnabled(enable);
}

bool EventsController::IsScrollEnabled() const {
  return _scrollRect->IsEnabled();
}

float EventsController::GetCurrentNormalizedPositionX() const {
  return _scrollRect->HorizontalNormalizedPosition();
}

float EventsController::GetNormalizedLeftPositionX(NodeRef item) const {
  return Scroll::CalculateFocusedLeftScrollPosition(_scrollRect, item).x;
}

float EventsController::GetNormalizedRightPositionX(NodeRef item) const {
  return Scroll::CalculateFocusedRightScrollPosition(_scrollRect, item).x;
}

std::string EventsController::GetClosestEdge(NodeRef item) const {
  return Scroll::GetClosestEdgeHorizontal(_scrollRect, item);
}

bool EventsController::CheckItemVisible(NodeRef item) const {
  // Asks for the whole width, so a slot cut off at the edge counts as out of sight and gets
  // scrolled to.
  return Scroll::CheckItemFullyVisibleByHorizontal(_scrollRect, item);
}

// ---- For the board screen

void EventsController::PrepareForSave() {
  if (!_controllers) return;
  // Only the orders and the box are prepared here, the same two that `AvailableSave` asks.
  _controllers->tasks.PrepareForSave();
  _controllers->box.PrepareForSave();
}

bool EventsController::AvailableSave() const {
  // False before `Init`; after that one refusal, from the orders or the box, is enough.
  return _controllers && _controllers->tasks.AvailableSave() && _controllers->box.AvailableSave();
}

void EventsController::OnEnableScreen() {
  if (_controllers) _controllers->tasks.OnEnableScreen();
}

void EventsController::OnDisableScreen() {
  if (_controllers) _controllers->tasks.OnDisableScreen();
}

void EventsController::OnEndScroll() {
  if (_controllers) _controllers->tasks.OnEndScroll();
}

void EventsController::OnReadyForInteraction() {
  // Cleared whatever happens next, so a request holds for one call only, even if there are no
  // controllers yet or the treasury dialog does not open.
  const bool needOpenTreasury = std::exchange(_needOpenTreasuryOnReadyForInteraction, false);
  if (!_controllers) return;
  const Action openDialogs{this, &EventsController::OpenDialogsOnReadyForInteraction};
  // When the treasury dialog opens, the others are handed to it as a callback, and returning here
  // keeps them from being opened twice. When it does not, they are opened right away.
  if (needOpenTreasury && _controllers->mergeActivities.OpenCurrentTreasuryDialog(0, openDialogs)) return;
  openDialogs();
}

void EventsController::OpenDialogsOnReadyForInteraction() {
  // The order matters when several have something to show: daily tasks get the first chance to
  // open a dialog, board activities the last.
  _controllers->dailyTasks.OnReadyForInteraction();
  _controllers->academy.OnReadyForInteraction();
  _controllers->tournaments.OnReadyForInteraction();
  _controllers->mergeActivities.OnReadyForInteraction();
  _controllers->battlePassActivities.OnReadyForInteraction();
  _controllers->armorActivities.OnReadyForInteraction();
  _controllers->boardActivities.OnReadyForInteraction();
}

}  // namespace game::orders

namespace game {

orders::EventsController& Strip() {
  // Looked up on each call, so fetch it again when needed and do not keep the reference beyond the
  // board screen.
  return *board::BoardScreen().EventsController;
}

}  // namespace game
