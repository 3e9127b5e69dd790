#pragma once

#include "engine/animation/tween.h"
#include "game/orders/strip/sorting_item.h"

namespace engine {
class ScrollView;
}
namespace game::events::strip {
class ArmorActivitiesController;
class BattlePassActivitiesController;
class BoardActivitiesController;
class MergeActivitiesController;
class TournamentsController;
}  // namespace game::events::strip

namespace game::orders {

class AcademyController;
class BoxController;
class BuildController;
class DailyTasksController;
class EventItem;
class TasksController;

// The scrolling row above the main board: the box, the build prompt, the buttons of running activities, and the orders.
// It owns the controllers of those buttons, keeps each button in a slot, and passes on the board screen's hooks.
class EventsController : public Component {
 public:
  static void Describe(Fields<EventsController>& fields);

  static constexpr std::string_view kSortingLayer = "EventsController";
  static constexpr int kButtonOrder = 200;
  static constexpr int kTaskOrder = 500;
  // How long a button takes to come or go.
  static constexpr float kShowTime = 0.3f;

  EventsController();
  ~EventsController() override;

  // After the main board has been initialised.
  void Init();

  // All false before `Init`.
  Ref<orders::BuildController> BuildController() const;
  Ref<orders::TasksController> TasksController() const;
  Ref<orders::BoxController> BoxController() const;
  Ref<orders::DailyTasksController> DailyTasksController() const;
  Ref<orders::AcademyController> AcademyController() const;
  Ref<events::strip::TournamentsController> TournamentsController() const;
  Ref<events::strip::MergeActivitiesController> MergeActivitiesController() const;
  Ref<events::strip::BattlePassActivitiesController> BattlePassActivitiesController() const;
  Ref<events::strip::ArmorActivitiesController> ArmorActivitiesController() const;
  Ref<events::strip::BoardActivitiesController> BoardActivitiesController() const;

  // Outside the scrolling content, for what must stay in place while the row moves.
  Ref<SceneObject> UnderScrollLayer() const { return _underScrollLayer; }

  // ---- Buttons

  // Makes a hidden button from its template in a new slot of that type; `init` initialises it once it is in place.
  // A missing template is an assertion, and gives none.
  template <class T>
  Ref<T> CreateEventItem(std::string_view type, std::string_view path, FunctionView<void(T&)> init) {
    const auto initAsT = [&](EventItem& item) { init(dynamic_cast<T&>(item)); };
    return PlaceEventItem(type, path, initAsT).template As<T>();
  }
  void ShowEventItem(Ref<EventItem> item, bool smoothly);
  void HideEventItem(Ref<EventItem> item, bool smoothly, Action onComplete = {});
  // Hides the button, and then destroys it with its slot.
  void RemoveEventItem(Ref<EventItem> item, bool smoothly);

  // ---- Slots

  // Makes a new one, behind the others of its type.
  Ref<SortingItem> GetSortingItem(std::string_view type);
  // The caller destroys the slot's object.
  void RemoveSortingItem(Ref<SortingItem> slot);
  // Despite its name, the leftmost slot of the type.
  Ref<SortingItem> GetLastSortingItemByType(std::string_view type) const;
  void SetSiblingIndexAfterItems(Ref<SortingItem> slot, std::string_view type);
  void ForceRebuildScrollRect();
  // `ForceRebuildScrollRect`, as the step callback of a tween that changes a slot's width.
  Action RebuildAction() { return {this, &EventsController::ForceRebuildScrollRect}; }

  // ---- Scrolling. Positions run from 0 at the left end to 1 at the right.

  void TryFocusOnSortingItem(std::string_view type, bool smoothly, float time, float delay, Action onComplete = {});
  // False when the slot was in sight already.
  bool TryFocusOnSortingItem(Ref<SortingItem> slot, bool smoothly, float time, float delay, Action onComplete = {});
  void ScrollToNormalizedPositionX(float x, bool smoothly, float time, float delay, Action onComplete = {});
  void FocusOnRectTransform(NodeRef item);
  void TryCancelScrollRectLtd() { _scrollRectLtd.Cancel(); }
  // Counted: scrolling comes back with the last `false`.
  void FreezeScroll(bool freeze);
  // Enabling also ends every freeze.
  void EnableScroll(bool enable);
  bool IsScrollEnabled() const;

  float GetCurrentNormalizedPositionX() const;
  float GetNormalizedLeftPositionX(NodeRef item) const;
  float GetNormalizedRightPositionX(NodeRef item) const;
  // "left" or "right".
  std::string GetClosestEdge(NodeRef item) const;
  bool CheckItemVisible(NodeRef item) const;

  // ---- For the board screen

  void PrepareForSave();
  bool AvailableSave() const;
  void OnEnableScreen();
  void OnDisableScreen();
  void OnEndScroll();
  void OnReadyForInteraction();
  void RequestOpenTreasuryOnReadyForInteraction() { _needOpenTreasuryOnReadyForInteraction = true; }

 private:
  struct Controllers;

  void Tick() override;

  Ref<EventItem> PlaceEventItem(std::string_view type, std::string_view path, FunctionView<void(EventItem&)> init);
  void OpenDialogsOnReadyForInteraction();

  Ref<SceneObject> _underScrollLayer;
  Ref<ScrollView> _scrollRect;
  Ref<SortingItem> _sortingItemPrefab;

  int _countFreezeScroll = 0;
  Tween _scrollRectLtd;
  std::vector<Ref<SortingItem>> _sortingItems;
  bool _needOpenTreasuryOnReadyForInteraction = false;
  std::unique_ptr<Controllers> _controllers;
};

}  // namespace game::orders

namespace game {

// The board screen's event strip. Throws while there is no board screen.
orders::EventsController& Strip();

}  // namespace game
