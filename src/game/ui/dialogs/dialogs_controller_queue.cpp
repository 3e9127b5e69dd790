/*
 * Keeps openers that found the screen taken and runs them later, from the front of `_queue`, until
 * one returns true or none is left. `QueueIfBusy` stores a retry through `AddToQueue`;
 * `InvokeNextFromQueue` moves the entries with the wanted marker forward and calls them in turn. A
 * retry may find the screen taken again and come back through the same path, which is why the two
 * share `_inInvokeLoopNow`.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/shell/main_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {

void DialogsController::AddToQueue(Delegate<bool()> action, std::string_view marker) {
  LogInfo("[LocationTransition] Добавляем действие в очередь диалогов. Marker={}, queue={}, dialogs={}, inInvoke={}.",
          marker, _queue.size(), _dialogs.size(), _inInvokeLoopNow);
  // The entry owns a copy of the marker, since the push is deferred and the caller's view may be
  // gone by then. For the same reason, do not count on the entry being in `_queue` when this
  // returns.
  const DialogQueue entry{std::string(marker), std::move(action)};
  // An opener that queues itself again must not be picked up by the run that called it.
  App().DeferExecution(_inInvokeLoopNow ? 1 : 0, {this, [this, entry] { _queue.push_back(entry); }});
}

// Callers must leave at once on true, because the retry will do their work later.
bool DialogsController::QueueIfBusy(Delegate<bool()> retry, std::string_view marker) {
  if (!IsAnyDialogOpen()) return false;
  AddToQueue(std::move(retry), marker);
  return true;
}

// An action that returns true ends the run; false passes the turn to the next entry. Either way
// the entry is gone, unless the action queued itself again.
void DialogsController::InvokeNextFromQueue(std::string_view sortingMarker) {
  for (bool wasHandled = false; !wasHandled;) {
    if (_queue.empty()) {
      LogInfo("[LocationTransition] Очередь диалогов пуста. Marker={}.", sortingMarker);
      break;
    }
    LogInfo("[LocationTransition] Выполняем следующее действие из очереди. Marker={}, queueBefore={}, dialogs={}.",
            sortingMarker, _queue.size(), _dialogs.size());
    _inInvokeLoopNow = true;
    // Sorted on each pass, as an action may have changed the queue.
    SortQueueByMarker(sortingMarker);
    // Copied and erased before the call, so that the action can alter `_queue` without touching
    // the entry being run.
    const DialogQueue next = _queue.front();
    _queue.erase(_queue.begin());
    // `wasHandled` stays false when the action does not get as far as returning, and the loop goes
    // on.
    Guarded("a queued dialog", [&] { wasHandled = next.action(); });
    LogInfo("[LocationTransition] Действие очереди выполнено. Result={}, queueLeft={}, dialogs={}.", wasHandled,
            _queue.size(), _dialogs.size());
  }
  // Reached from the empty queue too, so later additions are no longer held back.
  _inInvokeLoopNow = false;
}

// Moves matching entries to the front and keeps the order within both groups: for "b", the markers
// a, b1, c, b2, where b1 and b2 both equal "b", become b1, b2, a, c.
void DialogsController::SortQueueByMarker(std::string_view marker) {
  std::ranges::stable_partition(_queue, [marker](const DialogQueue& entry) { return entry.marker == marker; });
}

// Gives the dialogs of one activity a common marker, so that its waiting openers can go before the
// others. A new kind of dialog needs a case here to take part; otherwise it gets the empty marker,
// which matches the openers queued without one.
std::string_view DialogsController::GetQueueMarkerByTypeDialog(TypeDialog type) {
  using enum TypeDialog;
  switch (type) {
    case DailyRewards:
    case DailyTasks:
    case DailyTasksEnd:
      return DialogQueue::daily_tasks;
    case Academy:
    case AcademyInfo:
      return DialogQueue::academy;
    case KnightsTournamentState:
    case KnightsTournament:
    case KnightsTournamentReward:
    case KnightsTournamentAbout:
      return DialogQueue::knights_tournament;
    case SummerHarvest:
    case SummerHarvestAbout:
    case SummerHarvestInfo:
    case SummerHarvestReward:
    case SummerHarvestStickers:
      return DialogQueue::summer_harvest;
    case ChristmasGoldenPass:
    case AboutChristmas:
    case ChristmasInfo:
    case ChristmasAvailableReward:
    case ChristmasGoldenPassOffer:
      return DialogQueue::christmas;
    case ArchersTournament:
    case ArchersTournamentAbout:
    case ArchersTournamentState:
      return DialogQueue::archer_tournament;
    case CraftsFair:
    case CraftsFairAbout:
    case CraftsFairInfo:
    case CraftsFairReward:
    case CraftsFairStickers:
      return DialogQueue::crafts_fair;
    case EasterPreparationsInfo:
    case AboutEasterPreparations:
    case EasterPreparationsGoldenPassOffer:
    case EasterPreparationsAvailableReward:
    case EasterPreparationsGoldenPass:
      return DialogQueue::easter_preparations;
    case MinstrelFestival:
    case MinstrelFestivalAbout:
    case MinstrelFestivalInfo:
    case MinstrelFestivalReward:
    case MinstrelFestivalStickers:
      return DialogQueue::minstrel_festival;
    case JumpingContestTournament:
    case JumpingContestTournamentAbout:
    case JumpingContestTournamentState:
    case JumpingContestTournamentWin:
      return DialogQueue::jumping_contest_tournament;
    case FoolsKingInfo:
    case AboutFoolsKing:
    case FoolsKingGoldenPassOffer:
    case FoolsKingAvailableReward:
    case FoolsKingGoldenPass:
      return DialogQueue::fools_king;
    case DigInfo:
    case Dig:
    case DigAbout:
      return DialogQueue::dig;
    case NewMoonInfo:
    case AboutNewMoon:
    case NewMoonGoldenPassOffer:
    case NewMoonAvailableReward:
    case NewMoonGoldenPass:
      return DialogQueue::new_moon;
    case HalloweenInfo:
    case AboutHalloween:
    case HalloweenGoldenPassOffer:
    case HalloweenAvailableReward:
    case HalloweenGoldenPass:
      return DialogQueue::halloween;
    case CastleJourney:
    case CastleJourneyAbout:
    case CastleJourneyInfo:
      return DialogQueue::castle_journey;
    default:
      return {};
  }
}

}  // namespace game::ui
