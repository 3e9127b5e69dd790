#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace engine
namespace game::board {
class Item;
}

namespace game::orders {

class RewardData;
class RewardItem;
class SubTaskItem;
class TaskData;
class TaskItemWidget;
class TaskPerson;

// One order on the event strip: the person who asks, a bubble with the requested items, the rewards and the button that
// hands it in. It runs a completion from the tap until it has left the strip or been given the same person's next
// order. Everything is paid at the tap; the rest is show.
class TaskItem : public EventItem {
 public:
  static void Describe(Fields<TaskItem>& fields);

  using EventItem::Init;
  void Init(std::shared_ptr<orders::TaskData> taskData);
  // Takes the next order of the same person. The bubble stays closed until the view has been sorted.
  void Reinitialize(std::shared_ptr<orders::TaskData> taskData);

  const std::shared_ptr<orders::TaskData>& TaskData() const { return _taskData; }
  // While the player's completion runs.
  bool IsLockItem() const { return _isLockItem; }
  // The complete button is showing.
  bool AvailableToComplete() const { return _availableToComplete; }
  Ref<SceneObject> CompleteButtonRect() const { return _completeButtonRect; }
  Ref<ui::AnimatedButton> CompleteButton() const { return _onCompleteButton; }
  const std::vector<Ref<SubTaskItem>>& GetSubTaskItems() const { return _subTaskItems; }
  bool CheckHaveItem(Ref<board::Item> item) const;

  // After the requests have been matched against the board.
  void UpdateCompleteState(bool smoothly);
  void UpdateSaleMarkers();
  void CompleteTask();
  // Ends the order without taking or paying anything.
  void ForceComplete();

  // ---- Rewards

  void CreateCustomRewardItem(const RewardData& rewardData, int count);
  std::vector<Ref<RewardItem>> GetRewardItemsByNote(std::string_view note) const;
  void TryRemoveRewardByNote(bool smoothly, std::string_view note);

  // ---- Widgets

  // Adds, refreshes and removes them, to suit the order's kind and the activities that run.
  void UpdateWidgets();
  Ref<TaskItemWidget> GetWidgetByName(std::string_view name) const;
  bool CheckContainsWidgetByName(std::string_view name) const;

  // The view has reached its place after a sort, or had no need to move.
  void OnEndSort();
  void SkipSort() { OnEndSort(); }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {}) override;
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {}) override;

 private:
  // Of the rewards and the widgets, above the view's base order.
  static constexpr int kRewardOrder = 60;

  void LateTick() override;

  void Build(bool smoothly);
  void BuildRewards();
  void UpdateSizeItem(bool smoothly);
  void UpdateSubstrate();
  void PlayCompleteButtonTextAnimation(float delay);

  void ShowBubble(bool smoothly, float time, float delay, Action onComplete, Action onUpdate);
  void HideBubble(bool smoothly, float time, float delay, Action onComplete);
  void HidePersonAndItem(bool smoothly, float time, Action onComplete, Action onUpdate);

  void StartCompletion();
  void ApplyRewards();
  void SendAnalytics() const;
  void StartFlyItem(Action onComplete);
  void OnItemsArrived();
  void UpdateVisualRewards();
  void CloseBubble();
  void Finish();

  void UpdateWidget(std::string_view name, std::string_view path, bool isNeeded);
  void OnCompleteTaskForWidgets();

  Ref<SceneObject> _completeButtonRect;
  Ref<SceneObject> _personDummy;
  Ref<SceneObject> _widgetDummy;
  Ref<SceneObject> _bubble;
  Ref<Image> _bubbleImage;
  Ref<HorizontalLayoutGroup> _bubbleLayoutGroup;
  Ref<SceneObject> _rewardsContainer;
  Ref<ui::AnimatedButton> _onCompleteButton;
  Ref<SceneObject> _completeButtonText;
  // How far above the counter the person stands while the bubble is open.
  float _personRise = 0;

  std::string _sortingLayer;
  int _sortingOrder = 0;
  Ref<TaskPerson> _taskPerson;
  std::vector<Ref<SubTaskItem>> _subTaskItems;
  // The stars come first.
  std::vector<Ref<RewardItem>> _rewardItems;
  Tween _completeButtonTextLtd;
  std::vector<Ref<TaskItemWidget>> _widgets;
  bool _isLockItem = false;
  std::shared_ptr<orders::TaskData> _taskData;
  bool _availableToComplete = false;
};

// Where the figure of that person is found.
std::string GetTaskPersonPath(std::string_view personName);

}  // namespace game::orders
