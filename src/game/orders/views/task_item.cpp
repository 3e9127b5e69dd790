/*
 * Builds the view of one order and runs its motion, completion state and drawing order. Init and
 * Reinitialize take the TaskData, and Build makes the request and reward views from it and fits
 * the bubble to them. UpdateCompleteState carries the data's state over to the ticks and the
 * complete button. Show opens the slot in the strip, then brings in the person and then the
 * bubble, while Hide goes the other way, each step timed by a delay or started by a callback.
 */
#include "game/orders/views/task_item.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "game/board/items/item.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/custom_reward_item.h"
#include "game/orders/views/star_reward_item.h"
#include "game/orders/views/sub_task_item.h"
#include "game/orders/views/task_person.h"
#include "game/orders/views/widgets/task_item_widget.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_resources.h"
#include "game/ui/buttons/animated_button.h"

namespace game::orders {

namespace {

// Within the view, from its base order. Every person stands behind every bubble.
constexpr int kPersonOrder = -5000;
// With a base of 1000 the bubble is drawn at 1010, a request's picture at 1030, its tick at 1040
// and the complete button at 1050. A change here has to leave room for the ten steps that
// SubTaskItem adds.
constexpr int kBubbleOrder = 10;
constexpr int kSubTaskOrder = 30;
constexpr int kCompleteButtonOrder = 50;

constexpr float kRewardScale = 0.9f;
constexpr float kRemoveRewardTime = 0.2f;
constexpr float kRemoveRewardStagger = 0.1f;
constexpr float kLabelPulseScale = 1.1f;
constexpr float kLabelPulseTime = 1;
// How much of the person's farewell passes before the slot starts to close.
constexpr float kFarewellShare = 0.55f;
// The bubbles of the activities' orders have a trim along the bottom.
constexpr float kActivityBottomPadding = 18;

struct Widths {
  float view;
  float bubble;
};

Widths GetWidths(size_t countItems, bool isActivityTask) {
  // An order without requests gets this size too.
  if (countItems <= 2) return {300, isActivityTask ? 250.f : 243.f};
  if (countItems == 3) return isActivityTask ? Widths{358, 360} : Widths{345, 345};
  // More than three requests are not expected; the view still gets a size, a little narrower than
  // for three.
  shell::Log::Assert("an order asks for {} items", countItems);
  return {325, 325};
}

}  // namespace

std::string GetTaskPersonPath(std::string_view personName) {
  // The name is used twice, for the folder and for the prefab in it: "cook" ends in
  // Persons/cook/cook.
  return fmt::format("Scene/Screens/Game/Events/Tasks/Persons/{0}/{0}", personName);
}

REGISTER_CLASS(TaskItem);

void TaskItem::Describe(Fields<TaskItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_completeButtonRect", &TaskItem::_completeButtonRect);
  fields.Required("_personDummy", &TaskItem::_personDummy);
  fields.Required("_widgetDummy", &TaskItem::_widgetDummy);
  fields.Required("_bubble", &TaskItem::_bubble);
  fields.Required("_bubbleImage", &TaskItem::_bubbleImage);
  fields.Required("_bubbleLayoutGroup", &TaskItem::_bubbleLayoutGroup);
  fields.Required("_rewardsContainer", &TaskItem::_rewardsContainer);
  fields.Required("_onCompleteButton", &TaskItem::_onCompleteButton);
  fields.Required("_completeButtonText", &TaskItem::_completeButtonText);
  fields.Optional("_personRise", &TaskItem::_personRise);
}

// ---- Building

void TaskItem::Init(std::shared_ptr<orders::TaskData> taskData) {
  Init();
  _taskData = std::move(taskData);
  ListenTo(_onCompleteButton);
  _taskPerson = Assets::Instantiate<TaskPerson>(GetTaskPersonPath(_taskData->GetPersonName()), _personDummy);
  // Both are set before Build, because CreateCustomRewardItem reads them.
  _sortingLayer = EventsController::kSortingLayer;
  _sortingOrder = EventsController::kTaskOrder;
  Build(false);
  // The random start, within one second, keeps the labels of several orders from pulsing in step.
  PlayCompleteButtonTextAnimation(Random::Cosmetic().Range(0.f, kLabelPulseTime));
}

// Puts another order into the same view and keeps the person that Init made.
void TaskItem::Reinitialize(std::shared_ptr<orders::TaskData> taskData) {
  _taskData = std::move(taskData);
  _taskData->SetWillBeRemove(false);
  // Build hides the button, so this has to be false as well; the next UpdateCompleteState then
  // sees a change if the new order can be completed already.
  _availableToComplete = false;
  // The lists are emptied and the old nodes destroyed at once, so that Build fills a bubble
  // without leftovers.
  for (const Ref<SubTaskItem>& view : std::exchange(_subTaskItems, {})) DestroyImmediate(view->Node());
  for (const Ref<RewardItem>& view : std::exchange(_rewardItems, {})) DestroyImmediate(view->Node());
  Build(true);
  // Of the new request and reward views, Build gives a layer and order only to the custom rewards;
  // the others get theirs here.
  SetSortingLayerAndOrder(EventsController::kSortingLayer, EventsController::kTaskOrder);
}

void TaskItem::Build(bool smoothly) {
  for (const auto& request : _taskData->GetSubTasks()) {
    const auto view = Instantiate(shell::GameResources::GetSubTaskItemPrefab(), _bubble)->Get<SubTaskItem>();
    view->Init(request);
    _subTaskItems.push_back(view);
  }
  BuildRewards();
  // The widths depend on the number of request views, so those have to exist by now.
  UpdateSizeItem(smoothly);
  UpdateSubstrate();
  UpdateWidgets();
  _onCompleteButton->HideScale(false);
}

void TaskItem::UpdateSizeItem(bool smoothly) {
  const TypeTask type = _taskData->GetTypeTask();
  const bool isActivityTask = type == TypeTask::Academy || type == TypeTask::JumpingContest;
  const Widths widths = GetWidths(_subTaskItems.size(), isActivityTask);
  shell::RectTransformExtensions::SetSizeX(this, widths.view);
  shell::RectTransformExtensions::SetSizeX(_bubble, widths.bubble);
  _bubbleLayoutGroup->SetBottomPadding(isActivityTask ? kActivityBottomPadding : 0);
  SortingItem()->UpdateWidth(smoothly, EventsController::kShowTime);
}

void TaskItem::UpdateSubstrate() {
  const TypeTask type = _taskData->GetTypeTask();
  const std::string_view sprite = type == TypeTask::Academy          ? "academy_task_bubble"
                                  : type == TypeTask::JumpingContest ? "task_bubble_jump"
                                                                     : "task_bubble";
  _bubbleImage->SetSprite(shell::GameResources::GetSpriteByName(sprite));
}

// ---- Rewards

void TaskItem::BuildRewards() {
  const int countStar = _taskData->GetCountStar();
  // Switched off as a whole when the order pays neither stars nor anything else.
  _rewardsContainer->SetActive(countStar > 0 || !_taskData->GetReward().empty());
  if (countStar > 0) {
    const auto view = Instantiate(shell::GameResources::GetStarRewardItem(), _rewardsContainer)->Get<StarRewardItem>();
    view->Node().SetLocalScale(kRewardScale);
    view->SetCount(countStar);
    _rewardItems.push_back(view);
  }
  for (const RewardData& reward : _taskData->GetReward()) CreateCustomRewardItem(reward, 1);
}

void TaskItem::CreateCustomRewardItem(const RewardData& rewardData, int count) {
  const auto view =
      Instantiate(shell::GameResources::GetCustomRewardItem(), _rewardsContainer)->Get<CustomRewardItem>();
  // Each new reward goes to the front. After a star, rewards A and B leave the siblings as B, A,
  // star, while _rewardItems keeps the order in which they were made: star, A, B.
  view->Node().SetAsFirstSibling();
  view->Node().SetLocalScale(kRewardScale);
  view->SetNote(rewardData.GetNote());
  view->Init(rewardData, count);
  // A reward made after the last change of layer or order would have missed it, so it takes the
  // values that the view has stored.
  view->SetSortingLayerAndOrder(_sortingLayer, _sortingOrder + kRewardOrder);
  _rewardItems.push_back(view);
}

std::vector<Ref<RewardItem>> TaskItem::GetRewardItemsByNote(std::string_view note) const {
  std::vector<Ref<RewardItem>> found = _rewardItems;
  std::erase_if(found, [&](Ref<RewardItem> view) { return view->GetNote() != note; });
  return found;
}

void TaskItem::TryRemoveRewardByNote(bool smoothly, std::string_view note) {
  float delay = 0;
  // The loop walks over a copy, which allows erasing from _rewardItems. A view leaves the list at
  // once, but its node lives until it has shrunk; three of them start after 0, 0.1 and 0.2 s.
  for (const Ref<RewardItem>& view : GetRewardItemsByNote(note)) {
    std::erase(_rewardItems, view);
    view->Hide(smoothly, kRemoveRewardTime, delay, {view, [view] { Destroy(view->Node()); }});
    delay += kRemoveRewardStagger;
  }
}

// ---- The requests and the complete button

bool TaskItem::CheckHaveItem(Ref<board::Item> item) const {
  // The item must not be null. Settings are compared, not items, so any board item with the same
  // settings matches.
  return std::ranges::any_of(_subTaskItems,
                             [&](Ref<SubTaskItem> view) { return view->ItemSettings() == item->ItemSettings(); });
}

void TaskItem::UpdateSaleMarkers() {
  for (const Ref<SubTaskItem>& view : _subTaskItems) view->UpdateSaleMarker(true);
}

void TaskItem::UpdateCompleteState(bool smoothly) {
  // Requests are updated even if the order as a whole stays as it was: with one of two found, a
  // tick appears but the button does not.
  for (const Ref<SubTaskItem>& view : _subTaskItems) view->UpdateCompleteState(smoothly);
  if (_availableToComplete == _taskData->IsAvailableToComplete()) return;
  _availableToComplete = !_availableToComplete;
  // TasksController reads and clears this mark to decide on a scroll. It is taken back here if the
  // order stops being ready before that.
  _taskData->SetMarkedComplete(_availableToComplete);
  if (_availableToComplete) {
    _taskPerson->PlayTaskCompleteAnimation();
    _onCompleteButton->ShowScale(smoothly);
  } else {
    _onCompleteButton->HideScale(smoothly);
  }
}

// An endless loop of two tweens: the label grows to 1.1, shrinks back to 1 and calls this method
// again without a delay. One member holds whichever tween is running, so the cancel stops an
// earlier loop before a new one starts.
void TaskItem::PlayCompleteButtonTextAnimation(float delay) {
  const auto shrink = [this] {
    _completeButtonTextLtd = Tween::Scale(_completeButtonText, 1, kLabelPulseTime)
                                 .Ease(Ease::InCubic)
                                 .OnComplete({this, [this] { PlayCompleteButtonTextAnimation(0); }});
  };
  _completeButtonTextLtd.Cancel();
  _completeButtonTextLtd = Tween::Scale(_completeButtonText, kLabelPulseScale, kLabelPulseTime)
                               .Delay(delay)
                               .Ease(Ease::OutElastic)
                               .OnComplete({this, shrink});
}

bool TaskItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // An order already completed takes no more clicks, so a second press cannot complete it again.
  if (!AcceptsClick(selectedObj) || _taskData->GetCompleted()) return false;
  if (IsPressed(selectedObj, _onCompleteButton)) CompleteTask();
  return true;
}

// ---- Showing and hiding

// A figure ends at the waist, so it rests on the counter until there is a bubble to look over.
void TaskItem::LateTick() {
  // The rise follows the scale of the bubble's root: a rise of 40 gives 20 at half scale and 0
  // when the bubble is folded.
  const Vec2 position{0, _personRise * _root->LocalScale().x};
  if (_personDummy->AnchoredPosition() != position) _personDummy->SetAnchoredPosition(position);
}

void TaskItem::Show(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  SortingItem()->ShowWidth(smoothly, time);
  Layout::RebuildNow(*_bubble);
  // The bubble waits for the person. With a time of 0.3 and a personTime of 0.6, ShowBubble gets a
  // delay of 0.9 and adds the time once more, so the bubble unfolds after 1.2 s.
  const float personTime = _taskPerson->Show(smoothly, time + delay);
  ShowBubble(smoothly, time, personTime + time, onComplete, onUpdate);
}

void TaskItem::ShowBubble(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  Unfold(Target::Root, smoothly, time, time + delay, onComplete, onUpdate, [] { shell::PlayCue("open_task"); });
}

void TaskItem::Hide(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  // Runs after Hide has returned, once the bubble has folded, so it holds copies of the arguments.
  // onComplete is passed on to the slot, the last part to close.
  const auto closeSlot = [=, this] {
    const float personTime = _taskPerson->Hide(smoothly);
    SortingItem()->HideWidth(smoothly, time, personTime, onComplete, onUpdate);
  };
  HideBubble(smoothly, time, delay, {this, closeSlot});
}

void TaskItem::HideBubble(bool smoothly, float time, float delay, Action onComplete) {
  Layout::RebuildNow(*_bubble);
  Fold(Target::Root, smoothly, time, delay, onComplete, {});
}

// Leaves the bubble alone and ends by destroying the person, so the view cannot be shown again
// afterwards.
void TaskItem::HidePersonAndItem(bool smoothly, float time, Action onComplete, Action onUpdate) {
  // The first order's person would slide sideways with the closing slot, so they are taken out of the row.
  if (Strip().TasksController()->GetIndexTaskItem(this) == 0) {
    Strip().FreezeScroll(true);
    _taskPerson->Node().SetParent(Strip().UnderScrollLayer());
  }
  // The freeze is lifted for every order, whether or not it was set above. The person is destroyed
  // by name because it may hang under another parent by now and would outlive this view.
  const auto leave = [this, onComplete] {
    Strip().FreezeScroll(false);
    Destroy(_taskPerson->Node());
    onComplete();
  };
  const float personTime = _taskPerson->Hide(smoothly);
  // With a farewell of 1 s the slot starts to close after 0.55 s, so the two overlap.
  SortingItem()->HideWidth(smoothly, time, kFarewellShare * personTime, {this, leave}, onUpdate);
}

void TaskItem::OnEndSort() {
  if (!_taskData->GetForceMoveLastPosition()) return;
  // Cleared here, before MoveToPlace reports the arrival, so the sort that follows already ranks
  // the order without it. The bubble opens only now, at the new place.
  _taskData->SetForceMoveLastPosition(false);
  ShowBubble(true, EventsController::kShowTime, 0, {}, Strip().RebuildAction());
}

// ---- Drawing order

void TaskItem::SetSortingLayer(std::string_view layer) {
  _sortingLayer = layer;
  EventItem::SetSortingLayer(layer);
  _taskPerson->SetSortingLayer(layer);
  _onCompleteButton->SetSortingLayer(layer);
  for (const Ref<SubTaskItem>& view : _subTaskItems) view->SetSortingLayer(layer);
  for (const Ref<RewardItem>& view : _rewardItems) view->SetSortingLayer(layer);
  for (const Ref<TaskItemWidget>& widget : _widgets) widget->SetSortingLayer(layer);
}

void TaskItem::SetSortingOrder(int order) {
  // The bare base is stored, and each part adds its own offset. A view travelling at 1100 has its
  // person at -3900, still behind the bubble at 330 of a view travelling at 320.
  _sortingOrder = order;
  EventItem::SetSortingOrder(order + kBubbleOrder);
  _taskPerson->SetSortingOrder(order + kPersonOrder);
  _onCompleteButton->SetSortingOrder(order + kCompleteButtonOrder);
  for (const Ref<SubTaskItem>& view : _subTaskItems) view->SetSortingOrder(order + kSubTaskOrder);
  for (const Ref<RewardItem>& view : _rewardItems) view->SetSortingOrder(order + kRewardOrder);
  for (const Ref<TaskItemWidget>& widget : _widgets) widget->SetSortingOrder(order + kRewardOrder);
}

}  // namespace game::orders
