/*
 * Keeps the journey's strip button and its owed dialog in step with `JourneyRun()`. A state change
 * first refreshes the button, then tries the dialog. The wish to open lives in `_pendingOpen`,
 * which stays set until a dialog opens, one turns out to be there already, or the journey is no
 * longer active. A try that fails is repeated by the next `OnReadyForInteraction` or by the opener
 * waiting in the dialog queue.
 */
#include "game/events/strip/board_activities_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events::strip {
namespace {

using side_events::JourneyRun;
using ui::TypeDialog;
using TypeState = side_events::BoardActivity::TypeState;

constexpr std::string_view kItemPath = "Scene/Screens/Game/Events/BoardActivities/CastleJourneyItem";
constexpr float kQueuedDelay = 0.2f;

}  // namespace

void BoardActivitiesController::Init() {
  JourneyRun().OnChangeState.Add({this, &BoardActivitiesController::OnChangeState});
  JourneyRun().OnChangeNeedOpenInfoDialog.Add({this, &BoardActivitiesController::OnReadyForInteraction});
  UpdateIcon(false);
}

void BoardActivitiesController::OnChangeState() {
  UpdateIcon(true);
  OnReadyForInteraction();
}

void BoardActivitiesController::UpdateIcon(bool smoothly) {
  if (JourneyRun().IsActive()) {
    const auto init = [this](events::CastleJourneyItem& item) {
      item.Init(JourneyRun(), {this, [this] { OpenCastleJourneyDialogs(0); }});
    };
    // One button serves the whole run: repeated state changes only show it again.
    if (!_item)
      _item = Strip().CreateEventItem<events::CastleJourneyItem>(orders::SlotType::kBoardActivities, kItemPath, init);
    Strip().ShowEventItem(_item, smoothly);
  } else if (_item) {
    // Detached first, so that a button still leaving the strip no longer reads the journey's time
    // or moves.
    _item->Detach();
    Strip().RemoveEventItem(std::exchange(_item, nullptr), smoothly);
  }
  Strip().TasksController()->UpdateTasksWidgets();
}

void BoardActivitiesController::OnReadyForInteraction() {
  if (_pendingOpen || JourneyRun().GetNeedOpenInfoDialog() || JourneyRun().GetNeedForceOpenDialog())
    OpenCastleJourneyDialogs(0);
}

bool BoardActivitiesController::OpenCastleJourneyDialogs(float delay) {
  _pendingOpen = true;
  return TryOpenCastleJourneyDialogs(delay);
}

bool BoardActivitiesController::TryOpenCastleJourneyDialogs(float delay) {
  // A queued opener can run after the journey has ended; the wish is dropped here, and the next
  // line turns the call away.
  if (!JourneyRun().IsActive()) _pendingOpen = false;
  if (!_pendingOpen) return false;
  if (Dialogs().IsHaveDialog(TypeDialog::CastleJourney) || Dialogs().IsHaveDialog(TypeDialog::CastleJourneyInfo)) {
    _pendingOpen = false;
    return true;
  }
  // Nothing is queued here. `_pendingOpen` stays set, and `OnReadyForInteraction` brings the next
  // try.
  if (!board::BoardScreen().IsEnable() || !board::BoardScreen().IsReadyForInteraction()) return false;
  if (Dialogs().IsAnyDialogOpen()) {
    QueueOpener();
    return false;
  }

  _pendingOpen = false;
  const TypeState state = JourneyRun().GetTypeState();
  if (state == TypeState::AwaitingParticipation || state == TypeState::Finished) {
    Dialogs().Open<ui::Dialog>(TypeDialog::CastleJourneyInfo, delay);
  } else {
    Dialogs().Open<ui::Dialog>(TypeDialog::CastleJourney, delay);
    JourneyRun().SetNeedForceOpenDialog(false);
  }
  return true;
}

void BoardActivitiesController::QueueOpener() {
  // `std::exchange` gives the old value: the first call gets false and queues the opener, a second
  // one gets true and leaves, so one opener waits at a time.
  if (std::exchange(_queued, true)) return;
  const auto open = [this] {
    // Cleared before the try, because the try may meet another open dialog and must be able to
    // queue itself again.
    _queued = false;
    return TryOpenCastleJourneyDialogs(kQueuedDelay);
  };
  Dialogs().AddToQueue({this, open}, ui::DialogQueue::castle_journey);
}

}  // namespace game::events::strip
