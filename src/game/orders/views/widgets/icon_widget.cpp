/*
 * Shows an order's earnings as an icon with a count and hands them over on completion. SetTaskItem
 * must come first: it stores the order and the count that OnCompleteTask later passes to Credit.
 * If the credit is accepted, a copy of the icon flies to the activity's button while the icon
 * itself disappears. Subclasses supply the count, the credit and the target.
 */
#include "game/orders/views/widgets/icon_widget.h"

#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/orders/data/task_data.h"
#include "game/orders/views/task_item.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/animation/transition.h"

namespace game::orders {

namespace {

// On a narrow bubble the complete button makes room for the icon.
constexpr size_t kCountItemsInWideBubble = 3;
constexpr float kButtonShift = 17.7f;
constexpr float kButtonShiftTime = 0.2f;

// Added to the button's own order, to keep the flying copy above it.
constexpr int kFlyOrder = 1000;
constexpr float kFlyAngle = -90;
constexpr float kFlyTime = 0.4f;
constexpr float kShrinkTime = 0.2f;

}  // namespace

void IconWidget::Describe(Fields<IconWidget>& fields) {
  fields.Base<SortedView>();
  fields.Required("_iconObject", &IconWidget::_iconObject);
  fields.Required("_countText", &IconWidget::_countText);
}

int IconWidget::GetDifficulty() const {
  return _taskItem->TaskData()->GetDifficulty();
}

void IconWidget::SetTaskItem(Ref<TaskItem> taskItem) {
  // Stored first, since GetDifficulty and ShiftCompleteButton both read it.
  _taskItem = taskItem;
  _count = GetCount(GetDifficulty());
  _countText->SetText(std::to_string(_count));
  ShowIcon(false);
  // Two requests shift the button by 17.7, three or more put it back to 0, so a reused view also
  // loses an old shift.
  ShiftCompleteButton(taskItem->GetSubTaskItems().size() < kCountItemsInWideBubble ? kButtonShift : 0);
}

void IconWidget::ShiftCompleteButton(float x) {
  // Moves to a fixed place, not by a distance, so repeated refreshes do not add up.
  Tween::MoveLocalX(_taskItem->CompleteButtonRect(), x, kButtonShiftTime);
}

void IconWidget::ShowIcon(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(true, smoothly, time, delay).Scale(_scaleIconLtd, _iconObject, kOne, onComplete);
}

void IconWidget::HideIcon(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(false, smoothly, time, delay).Scale(_scaleIconLtd, _iconObject, {}, onComplete);
}

void IconWidget::OnCompleteTask() {
  // On a refused credit the icon stays and nothing flies.
  if (!Credit(_count)) return;
  MoveIconToActivity();
  // Comes after the copy is made, which would otherwise start out at scale zero.
  HideIcon(false);
}

void IconWidget::MoveIconToActivity() {
  const Ref<CollectingEventItem> target = GetTarget();
  // The credit is already made, so without a button only the flight is lost.
  if (!target) return;

  const Ref<SceneObject> icon = Instantiate(_iconObject, _iconObject->Parent());
  icon->Add<Canvas>()->SetLayerAndOrder(target->GetSortingLayer(), target->GetSortingOrder() + kFlyOrder);
  // Must come before the path is built: the start is then read in the button's space, where zero
  // is the end of the flight.
  icon->SetParent(target->GetDummyToItem());

  // Runs after the copy has landed and shrunk, so the button hears of the arrival only then.
  const auto vanish = [icon, target] {
    target->OnIconFlyComplete();
    Destroy(icon);
  };
  const auto arrive = [=] { Tween::Scale(icon, 0, kShrinkTime).Ease(Ease::InBack).OnComplete({target, vanish}); };
  const auto path = shell::CommonFunctions::BuildFlyCurve(icon->LocalPosition(), {}, kFlyAngle, kFlyCurveLength);
  Tween::MoveLocalAlong(icon, path, kFlyTime).Ease(Ease::OutQuart).OnComplete({icon, arrive});
  shell::PlayCue("fly_items_from_task");
}

}  // namespace game::orders
