/*
 * Shows one order as a card and keeps its look in step with the number of orders shown as
 * completed. Init stores the order, fills in its number and requested items, and takes the first
 * look without animation. Afterwards UpdateStay reads the academy's count afresh and hands one
 * Change to the Update methods, which swap sprites or scale nodes. Their callbacks meet in one
 * counter, so that the caller hears once, when the whole card has settled.
 */
#include "game/side_events/academy/academy_tasks_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/settings/game_resources.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/academy/academy_dialog.h"
#include "game/side_events/academy/academy_sub_task_item.h"
#include "game/side_events/academy/academy_task_look.h"
#include "game/side_events/academy/switcher_images.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

using shell::GameResources::GetSpriteByName;

constexpr float kSwitchTime = 0.4f;
constexpr float kPopTime = 0.2f;
// Has to match the number of onStep calls on each path through UpdateStay: substrate, pointer,
// lock and check mark, one each.
constexpr size_t kCountSteps = 4;

void Pop(Tween& ltd, NodeRef node, bool isShown, bool smoothly, float delay, Action onComplete) {
  ui::Pop(isShown, smoothly, kPopTime, delay).Scale(ltd, node, isShown ? kOne : kZero, std::move(onComplete));
}

}  // namespace

REGISTER_CLASS(AcademyTasksItem);

void AcademyTasksItem::Describe(Fields<AcademyTasksItem>& fields) {
  fields.Required("_idText", &AcademyTasksItem::_idText);
  fields.Required("_itemsContainer", &AcademyTasksItem::_itemsContainer);
  fields.Required("_substarte", &AcademyTasksItem::_substarte);
  fields.Required("_pointer", &AcademyTasksItem::_pointer);
  fields.Required("_checkerObject", &AcademyTasksItem::_checkerObject);
  fields.Required("_lockObject", &AcademyTasksItem::_lockObject);
}

void AcademyTasksItem::Init(const AcademyDialog& academyDialog, std::shared_ptr<orders::TaskData> taskData) {
  _taskData = std::move(taskData);
  _idText->SetText(std::to_string(Player().Academy().GetTaskId(_taskData)));
  for (const auto& request : _taskData->GetSubTasks()) {
    Instantiate(academyDialog.AcademySubTaskItemPrefab(), _itemsContainer)->Init(*this, *request);
  }
  // Init makes both images transparent, so it must come before UpdateStay puts in the first
  // sprite.
  _substarte->Init();
  _pointer->Init();
  UpdateStay(false);
}

void AcademyTasksItem::UpdateStay(bool smoothly, float delay, Action onComplete) {
  const Academy& academy = Player().Academy();
  // Later steps keep a copy of this, so they work from the same count as the first ones.
  const Change change{smoothly, academy.lastTaskIndex, academy.GetTaskId(_taskData)};
  const Action onStep = shell::AfterAll(kCountSteps, std::move(onComplete));
  // The lock and the check mark share a place, so the one that goes makes room first.
  const auto thenLock = [=, this] {
    onStep();
    // No delay here, because the step before has already waited for it.
    UpdateLock(change, 0, onStep);
  };
  const auto thenChecker = [=, this] {
    onStep();
    UpdateChecker(change, 0, onStep);
  };
  const auto thenBoth = [=, this] {
    thenLock();
    UpdateChecker(change, 0, onStep);
  };

  UpdateSubstrate(change, delay, onStep);
  // With a count of 3, order 3 pops its pointer up first, then changes lock for check mark.
  // thenLock reports the pointer's step, so thenBoth has no onStep of its own.
  if (change.taskId == change.countCompleted) return UpdatePointer(change, delay, {this, thenBoth});
  UpdatePointer(change, delay, onStep);
  if (change.IsCompleted()) {
    UpdateLock(change, delay, {this, thenChecker});
  } else {
    UpdateChecker(change, delay, {this, thenLock});
  }
}

void AcademyTasksItem::UpdateSubstrate(const Change& change, float delay, Action onComplete) {
  const auto look = AcademyTaskLook::Of(change.countCompleted, change.taskId);
  _substarte->SwitchImage(GetSpriteByName(look.substrate), change.smoothly, kSwitchTime, delay, std::move(onComplete));
}

void AcademyTasksItem::UpdatePointer(const Change& change, float delay, Action onComplete) {
  const auto look = AcademyTaskLook::Of(change.countCompleted, change.taskId);
  // Takes no callback: the Pop below reports for both, which keeps the pointer to one step.
  _pointer->SwitchImage(GetSpriteByName(look.pointer), change.smoothly, kSwitchTime, delay);
  // With a count of 3, order 4 has its pointer scaled to zero, while orders 3 and 5 have theirs at
  // full size.
  const bool isInPlay = change.taskId == change.countCompleted + 1;
  Pop(_scalePointerLtd, _pointer, !isInPlay, change.smoothly, delay, std::move(onComplete));
}

void AcademyTasksItem::UpdateLock(const Change& change, float delay, Action onComplete) {
  Pop(_scaleLockLtd, _lockObject, !change.IsCompleted(), change.smoothly, delay, std::move(onComplete));
}

void AcademyTasksItem::UpdateChecker(const Change& change, float delay, Action onComplete) {
  Pop(_scaleCheckerLtd, _checkerObject, change.IsCompleted(), change.smoothly, delay, std::move(onComplete));
}

}  // namespace game::side_events
