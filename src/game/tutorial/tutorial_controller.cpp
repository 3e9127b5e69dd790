/*
 * Keeps the record of passed steps and provides the common ending of the step checks. A check that
 * finds its step due calls Present or one of its variants, which either arranges a later run or
 * goes on to OpenTutorialDialog. That opens the overlay and lets a callback fill it, or queues the
 * check. Delayed and queued runs go through the whole check again, so a step that is no longer due
 * by then does not show.
 */
#include "game/tutorial/tutorial_controller.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/board/game_field.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

namespace {

// For example, "build" is stored as "tutorial_step_build". Changing the prefix would make every
// saved step look unpassed.
std::string FlagOf(std::string_view step) {
  return std::string("tutorial_step_").append(step);
}

}  // namespace

TutorialController::TutorialController() : _objectForTweens(SceneObject::Create("TutorialController")) {
  Scene::Current().KeepAcrossLoads(*_objectForTweens);
  Dialogs().OnShowDialog.Add({this, &TutorialController::OnShowDialog});
  Dialogs().OnHideDialog.Add({this, &TutorialController::OnHideDialog});
  Dialogs().OnHideAllDialogs.Add({this, &TutorialController::OnHideAllDialogs});
  App()._OnDestroy.Add({this, &TutorialController::OnDestroy});
}

void TutorialController::OnDestroy() {
  CancelAllDelay();
  // This timer is a separate handle that CancelAllDelay does not reach, so it has to be cancelled
  // by itself.
  _delayLtdTaskComplete.Cancel();
  Destroy(_objectForTweens);
}

bool TutorialController::CheckIfPassedTutorialStep(std::string_view step) const {
  return Player().IsHaveFlag(FlagOf(step));
}

void TutorialController::PassTutorialStep(std::string_view step) {
  if (CheckIfPassedTutorialStep(step)) return;
  Player().SetFlag(FlagOf(step), true);
  shell::Log::Message("[TutorialController] PassTutorialStep {}", step);
}

void TutorialController::TryPassTutorialStep(std::string_view step) {
  // The flag is set before the overlay goes, so whatever the hiding sets off already finds the
  // step passed.
  PassTutorialStep(step);
  TryHideTutorialDialogByNames({step});
}

void TutorialController::OpenTutorialDialog(bool force, OnCreated onCreated, Delegate<bool()> onNeedQueue) {
  if (force || Dialogs().GetCountActiveDialogs() == 0) {
    const Ref<TutorialDialog> overlay = Dialogs().CreateDialog(ui::TypeDialog::Tutorial).As<TutorialDialog>();
    if (!overlay) shell::Log::Assert("[TutorialController] Assert!");
    // No return follows the assert, so onCreated has to cope with a null overlay.
    onCreated(overlay);
  } else if (onNeedQueue) {
    Dialogs().AddToQueue(std::move(onNeedQueue));
  }
}

bool TutorialController::TryHideTutorialDialogByNames(std::initializer_list<std::string_view> steps) {
  if (std::ranges::none_of(steps, Situation::IsShowing)) return false;
  HideOverlay();
  return true;
}

void TutorialController::MakeWithDelay(float delay, Action action) {
  if (_objectForTweens) Tween::DelayedCall(_objectForTweens, delay, std::move(action));
}

void TutorialController::CancelAllDelay() {
  if (_objectForTweens) Tween::CancelAll(_objectForTweens);
}

TutorialController::Items TutorialController::GetMergePair(const board::GameField& gameField,
                                                           std::string_view itemName) {
  Items items = gameField.GetItems(itemName);
  if (items.size() < 2) {
    shell::Log::Assert("[TutorialController] not found {}", itemName);
    return {};
  }
  // Brings the free items forward and keeps the order otherwise. With a locked A and free B and C
  // the list becomes B, C, A and the pair is B and A, so a locked item is paired with a free one
  // where both exist.
  std::ranges::stable_partition(items, [](Ref<board::Item> item) { return item->IsFree(); });
  return {items.front(), items.back()};
}

Delegate<bool()> TutorialController::Again(Check check, float delay) {
  return {this, [=, this] { return (this->*check)(delay); }};
}

bool TutorialController::Postpone(float delay, Delegate<bool()> again) {
  if (delay <= 0) return false;
  MakeWithDelay(delay, Unowned([again] { again(); }));
  return true;
}

bool TutorialController::Present(float delay, Check check, OnCreated onCreated) {
  // False here means only that the check will run again later; true below also covers a step that
  // was queued and is not yet visible.
  if (Postpone(delay, Again(check))) return false;
  OpenTutorialDialog(false, std::move(onCreated), Again(check));
  return true;
}

bool TutorialController::PresentInstead(float delay, Check check, OnCreated onCreated) {
  // Must be read before Present, which may open a new overlay that would then be the one found. An
  // open overlay makes Present queue the check, and hiding it makes room for the queued one.
  const Ref<TutorialDialog> before = Situation::Overlay();
  if (!Present(delay, check, std::move(onCreated))) return false;
  if (before) before->Hide(true);
  return true;
}

bool TutorialController::PresentAbove(Delegate<bool()> again, OnCreated onCreated) {
  OpenTutorialDialog(true, std::move(onCreated), std::move(again));
  return true;
}

}  // namespace game::tutorial
