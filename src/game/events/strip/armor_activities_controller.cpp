/*
 * Follows the state of the dig and turns it into a strip button and dialogs. A state change first
 * tries the dialogs that are due and then brings the button up to date. Dialogs open by two
 * routes: one runs by itself and needs a ready board screen and something owed, the other answers
 * a request and needs just an active dig. Both queue themselves behind an open dialog and check
 * their conditions again when the queue calls them.
 */
#include "game/events/strip/armor_activities_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_dialog.h"
#include "game/side_events/dig/armor_info_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events::strip {
namespace {

using side_events::ArmorActivity;

constexpr float kQueuedDelay = ui::DialogsController::kQueuedDelay;
constexpr float kBlinkDelay = 0.5f;

ArmorActivity& Dig() {
  return side_events::ArmorActivitiesController::Instance()->Dig();
}

bool IsFinished() {
  return Dig().GetTypeState() == ArmorActivity::TypeState::Finished;
}

// A finished dig owes its end notice even when the info flag is down.
bool IsNoticeOwed() {
  return Dig().GetNeedOpenInfoDialog() || IsFinished();
}

bool IsLastLookOwed() {
  return Dig().GetLastChance() == ArmorActivity::kLastChanceOwed;
}

void OpenNotice(float delay) {
  const auto dialog = Dialogs().CreateDialog(ui::TypeDialog::DigInfo).As<side_events::ArmorInfoDialog>();
  if (!dialog) return;
  // The finished state wins if the info flag is up as well, so the end notice is shown rather than
  // the start notice.
  IsFinished() ? dialog->InitFinished(Dig()) : dialog->InitInfo(Dig());
  dialog->Show(delay);
}

void OpenBoard(float delay, bool needBlink, bool immediately) {
  const auto dialog = Dialogs().CreateDialog(ui::TypeDialog::Dig).As<side_events::ArmorDialog>();
  if (!dialog) return;
  dialog->Init(needBlink);
  immediately ? dialog->ShowImmediately() : dialog->Show(delay);
}

}  // namespace

// The button is set without animation before the listeners are added, so a dig that is already
// running has one from the start.
void ArmorActivitiesController::Init() {
  UpdateStateArmorItem(false);
  Dig().OnChangeState.Add({this, &ArmorActivitiesController::OnChangeState});
  Dig().OnChangeLastChance.Add({this, &ArmorActivitiesController::OnChangeLastChance});
}

void ArmorActivitiesController::OnChangeState() {
  TryOpenDigDialogs(0);
  UpdateStateArmorItem(true);
}

void ArmorActivitiesController::OnChangeLastChance() {
  if (IsLastLookOwed()) TryOpenDigDialogs(kQueuedDelay);
}

// ---- The button

void ArmorActivitiesController::UpdateStateArmorItem(bool smoothly) {
  if (Dig().IsActive()) {
    if (!_digItem) CreateArmorItem();
    Strip().ShowEventItem(_digItem, smoothly);
  } else if (_digItem) {
    // `std::exchange` clears the field before `RemoveEventItem` runs, so `DigItem` gives none from
    // then on and the next active state creates a new button.
    Strip().RemoveEventItem(std::exchange(_digItem, nullptr), smoothly);
  }
  Strip().TasksController()->UpdateTasksWidgets();
}

void ArmorActivitiesController::CreateArmorItem() {
  const Action open{this, [this] { OpenDigDialogs(0, false, false); }};
  // The initializer captures the local `open` by reference, so it must run before
  // `CreateEventItem` returns.
  _digItem = Strip().CreateEventItem<ArmorActivityItem>(orders::SlotType::kArmorActivities,
                                                        "Scene/Screens/Game/Events/ArmorActivities/DigItem",
                                                        [&](ArmorActivityItem& item) { item.Init(Dig(), open); });
}

void ArmorActivitiesController::BlinkDigItem() {
  if (_digItem) _digItem->PlayBlink(kBlinkDelay);
}

// ---- Dialogs

bool ArmorActivitiesController::TryOpenDigDialogs(float delay) {
  if (!board::BoardScreen().IsEnable() || !board::BoardScreen().IsReadyForInteraction()) return false;
  if (!IsNoticeOwed() && !IsLastLookOwed()) return false;
  // The retry goes through the whole function again, so a notice that has been dealt with in the
  // meantime is not opened twice. It uses the queue's delay in place of the one given here.
  if (Dialogs().QueueIfBusy({this, [this] { return TryOpenDigDialogs(kQueuedDelay); }}, ui::DialogQueue::dig)) {
    return false;
  }
  // A notice goes before the last look. If both are owed, the board has to wait for a later call.
  IsNoticeOwed() ? OpenNotice(delay) : OpenBoard(delay, false, false);
  // After the end notice a run of the queue goes on to its next opener.
  return !IsFinished();
}

bool ArmorActivitiesController::OpenDigDialogs(float delay, bool needBlink, bool immediately) {
  if (!Dig().IsActive()) return false;
  // The arguments are captured by value because the retry may run long after this call has
  // returned.
  const auto retry = [=, this] { return OpenDigDialogs(kQueuedDelay, needBlink, immediately); };
  if (Dialogs().QueueIfBusy({this, retry}, ui::DialogQueue::dig)) return false;
  IsNoticeOwed() ? OpenNotice(delay) : OpenBoard(delay, needBlink, immediately);
  return true;
}

}  // namespace game::events::strip
