/*
 * Builds the race screen from one track per player, hangs a prize chest on each leading track, and
 * animates the race from the standings shown last to the new ones. Init places everything without
 * animation; once the dialog is shown, UpdateStateDialog chains the phases of start, run, chest
 * swap and finish, and CompleteUpdate ends the chain. While it plays, _updateDialogStateComplete
 * is false and holds back taps, reward bubbles and a second update. A finished race leaves through
 * Hide, which moves the tournament on and may offer the next race; the closing of the reward
 * dialog leads there through LeaveWonStage.
 */
#include "game/tournaments/knights/knights_tournament_dialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/main_controller.h"
#include "game/tournaments/dialogs/knights_tournament_state_dialog.h"
#include "game/tournaments/dialogs/prize_pop_up.h"
#include "game/tournaments/knights/knights_tournament.h"
#include "game/tournaments/knights/knights_tournament_chest.h"
#include "game/tournaments/knights/knights_tournament_player.h"
#include "game/tournaments/knights/knights_tournament_reward_dialog.h"
#include "game/tournaments/knights/knights_tournament_track.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::tournaments {
namespace {

using ui::TypeDialog;

// Above the dialog's own order.
constexpr int kCloseButtonOrder = 100;
constexpr int kChestOrder = 100;
// Above the knight of the chest's track, whom the bubble may cover.
constexpr int kPanelOrder = 20;
constexpr int kPanelViewsOrder = 25;

// The size of a chest on its track. The reward dialog lets it grow from there.
constexpr float kChestScale = 0.65f;
// Seconds for the three track phases, in the order they play.
constexpr float kStartTime = 1;
constexpr float kRunTime = 0.5f;
constexpr float kFinishTime = 0.7f;
// Seconds between the starts of neighbouring tracks in the first and last phase. The run passes 0
// instead, so all the knights set off together.
constexpr float kTrackInterval = 0.1f;
constexpr float kStateDialogDelay = 1;
constexpr std::string_view kQueueMarker = "knights_tournament";

// False while the race still runs as well as after a win, so a false result alone does not mean
// that the player has won.
bool IsStageLost() {
  return KnightsRace().CheckCurrentStageComplete(true) && !KnightsRace().CheckRealPlayerWinner(true);
}

// None when there is one already.
Ref<KnightsTournamentStateDialog> CreateStateDialog() {
  if (Dialogs().IsHaveDialog(TypeDialog::KnightsTournamentState)) return nullptr;
  return Dialogs().CreateDialog(TypeDialog::KnightsTournamentState).As<KnightsTournamentStateDialog>();
}

// Offers the next race. It waits in the queue, and so outlives the race dialog.
bool OpenNextStageDialog(bool wasLost, float delay) {
  if (Dialogs().IsHaveDialog(TypeDialog::KnightsTournamentState)) return false;
  // Captures the outcome by value and nothing of the dialog, as it may run after the race dialog
  // is gone. By then the caller's delay no longer matters, and the queue's own is used.
  const auto retry = [wasLost] { return OpenNextStageDialog(wasLost, ui::DialogsController::kQueuedDelay); };
  // A false result covers both cases in which nothing opens now: a state dialog exists already, or
  // the offer has been queued for later.
  if (Dialogs().QueueIfBusy(Unowned(retry), kQueueMarker)) return false;
  const Ref<KnightsTournamentStateDialog> dialog = CreateStateDialog();
  if (wasLost) {
    dialog->InitLoseState(false);
  } else {
    dialog->InitStartState();
  }
  dialog->Show(delay);
  return true;
}

void OpenFinishStageDialog() {
  const Ref<KnightsTournamentStateDialog> dialog = CreateStateDialog();
  if (!dialog) return;
  dialog->InitFinishState();
  dialog->Show(kStateDialogDelay);
}

}  // namespace

REGISTER_CLASS(KnightsTournamentDialog);

void KnightsTournamentDialog::Describe(Fields<KnightsTournamentDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_headerDummy", &KnightsTournamentDialog::_headerDummy);
  fields.Required("_closeButton", &KnightsTournamentDialog::_closeButton);
  fields.Required("_aboutButton", &KnightsTournamentDialog::_aboutButton);
  fields.Required("_playButton", &KnightsTournamentDialog::_playButton);
  fields.Required("_activityTimer", &KnightsTournamentDialog::_activityTimer);
  fields.Required("_countStarToWinText", &KnightsTournamentDialog::_countStarToWinText);
  fields.Required("_tracksContainer", &KnightsTournamentDialog::_tracksContainer);
  fields.Required("_contentContainer", &KnightsTournamentDialog::_contentContainer);
  fields.Required("_upMaxContentDummy", &KnightsTournamentDialog::_upMaxContentDummy);
  fields.Required("_upContentDummy", &KnightsTournamentDialog::_upContentDummy);
  fields.Required("_downMaxContentDummy", &KnightsTournamentDialog::_downMaxContentDummy);
  fields.Required("_trackPrefab", &KnightsTournamentDialog::_trackPrefab);
  fields.Required("_realPlayerPrefab", &KnightsTournamentDialog::_realPlayerPrefab);
  fields.Required("_robotPlayerPrefab", &KnightsTournamentDialog::_robotPlayerPrefab);
}

bool KnightsTournamentDialog::CanOpenAlone() const {
  return !KnightsRace().players.empty();
}

void KnightsTournamentDialog::Init() {
  KnightsTournament& race = KnightsRace();
  // The starting positions are recorded before OnChangeCanvasSize moves these objects, since it
  // measures every shift from them.
  _aboutButtonInfo = shell::GameObjectInfo(_aboutButton);
  _closeButtonInfo = shell::GameObjectInfo(_closeButton);
  _headerDummyInfo = shell::GameObjectInfo(_headerDummy);
  OnChangeCanvasSize();
  ListenTo(_aboutButton, _closeButton, _playButton);
  _closeButton->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kCloseButtonOrder);

  Assets::Instantiate(fmt::format("Dialogs/KnightsTournament/Header_{}", race.GetCurrentStage()), _headerDummy)
      ->SetLocalPosition(kZero);
  _countStarToWinText->SetText(std::to_string(race.countScoreToWinStage));
  // The order matters: BuildChests picks the leaders from the tracks, and the calls after it set
  // scores and positions on tracks that must exist.
  BuildTracks();
  BuildChests();
  for (const Ref<KnightsTournamentTrack>& track : _knightsTournamentTracks) track->UpdateStartScores();
  // The same phases as in the animated update, but applied at once and with nothing to call
  // afterwards.
  UpdatePlayersPosition(false, {});
  UpdateMoveToFinish(false, {});
  CheckEndStage();

  race.SetNeedForceOpenDialog(false);
  // Comes after the tracks have been placed, so that they stand as they were last shown and there
  // is still a change to play once the dialog is open.
  race.SynchronizeValue();
  UpdateButtons(false);
  // Last, because it measures where the lowest track has ended up.
  PlaceContent();
}

void KnightsTournamentDialog::OnChangeCanvasSize() {
  if (App().AdvertisingManager().IsBannerShownNow()) return;
  // The strip above the safe area, such as a notch. With a height of 2400 and a safe top of 2300,
  // the header and both buttons go down by 100. Each shift starts from the recorded position, so
  // repeated calls do not add up.
  const float inset = Screen::Height() - Screen::SafeAreaTop();
  for (const shell::GameObjectInfo* info : {&_headerDummyInfo, &_aboutButtonInfo, &_closeButtonInfo}) {
    info->GameObject()->SetLocalPosition(info->InitLocalPosition() + kDown * inset);
  }
}

void KnightsTournamentDialog::BuildTracks() {
  const KnightsTournament::PlayerList& players = KnightsRace().players;
  for (int id = 0; const auto& player : players) {
    const Ref<KnightsTournamentTrack> track = Instantiate(_trackPrefab, _tracksContainer);
    track->Init(this, player, id++);
    // The first and the middle tracks get their own look; the last keeps that of the prefab. A
    // lone player counts as the first.
    if (player == players.front()) {
      track->SetUpTrack();
    } else if (player != players.back()) {
      track->SetMiddleTrack();
    }
    _knightsTournamentTracks.push_back(track);
  }
  // The layout must settle before the tape is made, because the tape is given points on the first
  // and the last track. This also needs at least one track, which CanOpenAlone checks for.
  Layout::RebuildNow(*_tracksContainer);
  Assets::Instantiate<KnightsTournamentFinishingTape>("Dialogs/KnightsTournament/FinishingTape", _tracksContainer)
      ->Init(_knightsTournamentTracks.at(0)->FinishingTapeUpDummy(),
             _knightsTournamentTracks.back()->FinishingTapeDownDummy());
}

KnightsTournamentDialog::Tracks KnightsTournamentDialog::GetLeaders() const {
  Tracks tracks = _knightsTournamentTracks;
  // False sorts before true, so players with a prize place come first, by place; the rest follow
  // by falling score, with the real player ahead on a tie. Places 2, 0, 1, 0 with scores 30, 12,
  // 31, 20 give the order 31, 30, 20, 12, and three prize places then cut off the 12. The sort is
  // stable, so full ties keep the order of the tracks.
  std::ranges::stable_sort(tracks, {}, [](const Ref<KnightsTournamentTrack>& track) {
    const RacePlayer& player = track->Player();
    return std::tuple(player.lastPrizePlace == 0, player.lastPrizePlace, -player.lastScore, !player.isReal);
  });
  // With fewer players than prize places, all of them stay.
  tracks.resize(std::min(tracks.size(), static_cast<size_t>(KnightsRace().GetCountPrizePlace())));
  return tracks;
}

void KnightsTournamentDialog::BuildChests() {
  KnightsTournament& race = KnightsRace();
  // Places count from 1 and the leaders come from the first down, so the chest of place n ends up
  // at index n - 1. UpdateChests relies on this.
  for (int place = 1; const Ref<KnightsTournamentTrack>& track : GetLeaders()) {
    const auto chest = Assets::Instantiate<KnightsTournamentChest>(
        fmt::format("Dialogs/KnightsTournament/Chest_{}", place), track->ChestDummy());
    chest->Init(this, race.GetRewards(race.GetCurrentStage(), place++));
    chest->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kChestOrder);
    track->SetChest(chest);
    chest->Node().SetLocalPosition(kZero);
    chest->Node().SetLocalScale(kChestScale);
    _knightsTournamentChests.push_back(chest);
  }
}

// Lowers the tracks into whatever room the screen has to spare.
void KnightsTournamentDialog::PlaceContent() {
  if (App().AdvertisingManager().IsBannerShownNow()) return;
  // The free room under the last track and the room the content may give up at the top, both in
  // world units. If either is negative, the content stays where it is.
  const float below =
      _knightsTournamentTracks.back()->DownDummy().WorldPosition().y - _downMaxContentDummy->WorldPosition().y;
  const float above = _upContentDummy->WorldPosition().y - _upMaxContentDummy->WorldPosition().y;
  if (below < 0 || above < 0) return;
  // Moves by the smaller of the two, so neither limit is passed. The division turns world units
  // into local ones: with 3 above, 2 below and a world scale of 0.01, the content goes down by
  // 200.
  _contentContainer->SetLocalPosition(_contentContainer->LocalPosition() +
                                      kDown * (std::min(above, below) / Node().WorldScale().y));
}

void KnightsTournamentDialog::Tick() {
  Dialog::Tick();
  _activityTimer->SetTime(KnightsRace().remainingTime);
  // Picks up an update that was asked for too early.
  if (_needUpdateStateDialog) UpdateStateDialog();
}

void KnightsTournamentDialog::UpdateStateDialog() {
  // Before the dialog is fully shown, or while an earlier update plays, the request stays in the
  // flag and Tick tries again. Requests made in the meantime merge into one, as a single flag
  // holds them.
  _needUpdateStateDialog = StateDialog() != ui::StateDialog::Shown || !_updateDialogStateComplete;
  if (_needUpdateStateDialog) return;
  _updateDialogStateComplete = false;
  KnightsRace().SynchronizeValue();

  // The steps are built from the last to the first, because each captures the one that follows it.
  // The chests change tracks after the run, when the knights have reached their new positions, and
  // before the finish phase.
  const Action finish{this, [this] { UpdateMoveToFinish(true, {this, &KnightsTournamentDialog::CompleteUpdate}); }};
  const Action moveChests{this, [this, finish] { UpdateChests(finish); }};
  const Action run{this, [this, moveChests] { UpdatePlayersPosition(true, moveChests); }};
  PlayOnTracks(&KnightsTournamentTrack::MovePlayerFromStartPosition, true, kStartTime, kTrackInterval, run);
}

void KnightsTournamentDialog::PlayOnTracks(TrackPhase phase, bool smoothly, float time, float interval,
                                           Action onComplete) {
  // Each track gets the same callback and has to report once, or onComplete would not follow. With
  // an interval of 0.1 the tracks start after 0, 0.1, 0.2 seconds and so on.
  const Action report = shell::AfterAll(_knightsTournamentTracks.size(), std::move(onComplete));
  for (int id = 0; const Ref<KnightsTournamentTrack>& track : _knightsTournamentTracks) {
    ((*track).*phase)(smoothly, time, interval * static_cast<float>(id++), report);
  }
}

void KnightsTournamentDialog::UpdatePlayersPosition(bool smoothly, Action onComplete) {
  PlayOnTracks(&KnightsTournamentTrack::UpdatePlayerPosition, smoothly, kRunTime, 0, std::move(onComplete));
}

void KnightsTournamentDialog::UpdateChests(Action onComplete) {
  const Tracks leaders = GetLeaders();
  const Action report = shell::AfterAll(leaders.size(), std::move(onComplete));
  for (size_t i = 0; i < leaders.size(); ++i) {
    // The chest stays tied to its place, and it is the track under it that changes.
    const Ref<KnightsTournamentChest> chest = _knightsTournamentChests.at(i);
    // Nothing to move when the chest is gone, has been won, or already hangs on the right track.
    // It still reports, since the count covers every leader and the finish phase waits for it.
    if (!chest || chest->IsDisableInteractable() || chest->Track() == leaders[i]) {
      report();
      continue;
    }
    // An open bubble hangs from the chest's old parent and would stay behind when the chest flies
    // off.
    TryRemoveRewardsPanel();
    leaders[i]->SetChest(chest);
    chest->MoveToDummy(report);
  }
}

void KnightsTournamentDialog::UpdateMoveToFinish(bool smoothly, Action onComplete) {
  PlayOnTracks(&KnightsTournamentTrack::UpdateMoveToFinish, smoothly, kFinishTime, kTrackInterval,
               std::move(onComplete));
}

void KnightsTournamentDialog::CompleteUpdate() {
  // Closed meanwhile: the race that was shown may be gone.
  if (WillBeHide()) return;
  UpdateButtons(true);
  // Must come before the check for a loss, because it sets the mark without which Hide would not
  // move the tournament on. Taps stay blocked until the last line.
  CheckEndStage();
  if (IsStageLost()) Hide(true);
  _updateDialogStateComplete = true;
}

void KnightsTournamentDialog::UpdateButtons(bool smoothly) {
  // A finished race has nothing left to play or explain. The close button stays as the way out.
  if (!KnightsRace().CheckCurrentStageComplete(false)) return;
  _playButton->HideScale(smoothly);
  _aboutButton->HideScale(smoothly);
}

void KnightsTournamentDialog::CheckEndStage() {
  KnightsTournament& race = KnightsRace();
  if (!race.CheckCurrentStageComplete(true)) return;
  race.SetNeedTryTransitionToNextStage(true);
  // The exchange is reached only after a win, so a lost race leaves the flag alone. Init and each
  // update both come through here, and the flag keeps this dialog from granting the prize twice.
  if (!race.CheckRealPlayerWinner(true) || std::exchange(_wasEndStage, true)) return;

  // The counters move only when the chest has been opened.
  profile::GrantRewards(race.GetRewards(race.GetCurrentStage(), race.GetPrizePlaceRealPlayer(true)), false);
}

bool KnightsTournamentDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base class sees the tap first, even during an update, but the buttons here react only when
  // the update is over.
  if (!Dialog::GameObjectClickHandler(selectedObj) || !_updateDialogStateComplete) return false;
  if (IsPressed(selectedObj, _closeButton)) OnClickCloseButton();
  if (IsPressed(selectedObj, _aboutButton)) OpenAboutDialog();
  if (IsPressed(selectedObj, _playButton)) Hide(true);
  return true;
}

void KnightsTournamentDialog::OnClickCloseButton() {
  Dialog::OnClickCloseButton();
  Hide(true);
}

void KnightsTournamentDialog::OpenAboutDialog() {
  Dialogs().OpenDialog(TypeDialog::KnightsTournamentAbout);
}

void KnightsTournamentDialog::OpenRewardsPanel(const KnightsTournamentChest& chest) {
  // One bubble at a time, and none during an update, when the chests may change tracks.
  if (!_updateDialogStateComplete || _rewardsPanel) return;
  _rewardsPanel = Assets::Instantiate<KnightsTournamentRewardsPanel>("Dialogs/KnightsTournament/RewardsPanel",
                                                                     chest.Node().Parent());
  // Orders are counted from the knight on the chest's own track: an order of 130 puts the bubble
  // at 150 and its rewards at 155, in front of it.
  const int order = chest.Track()->KnightOrder();
  _rewardsPanel->Open(chest.Rewards(), GetSortingLayer(), order + kPanelOrder, order + kPanelViewsOrder);
}

void KnightsTournamentDialog::TryRemoveRewardsPanel() {
  if (_rewardsPanel) _rewardsPanel->Remove();
}

void KnightsTournamentDialog::OpenRewardDialog(Ref<KnightsTournamentChest> chest, Action onShown) {
  if (WillBeHide()) return;
  const auto dialog = Dialogs().Open<KnightsTournamentRewardDialog>(TypeDialog::KnightsTournamentReward, 0, chest);
  dialog->OnShowCompleted.Add(std::move(onShown));
  // Closing the reward dialog is what carries a won race on to its end.
  dialog->OnHideComplete.Add({this, &KnightsTournamentDialog::LeaveWonStage});
}

void KnightsTournamentDialog::LeaveWonStage() {
  // Without this mark the race has already moved on, or has not finished, and there is nothing to
  // leave.
  if (!KnightsRace().needTryTransitionToNextStage) return;
  if (!KnightsRace().IsAvailableNextStage()) return OpenEndStageDialog();
  // Opened before Hide on purpose: Hide may offer the next race, and that offer gives way to a
  // state dialog that exists already.
  OpenFinishStageDialog();
  Hide(true);
}

void KnightsTournamentDialog::OpenEndStageDialog() {
  // With no next stage, the race dialog stays behind the closing message and goes when that
  // message starts to hide, so its own close button is taken away.
  _closeButton->HideScale(true);
  const Ref<KnightsTournamentStateDialog> dialog = CreateStateDialog();
  if (!dialog) return;
  dialog->InitEndState();
  dialog->Show(0);
  dialog->OnStarHide.Add({this, [this] { Hide(true); }});
}

bool KnightsTournamentDialog::Hide(bool needRemove) {
  KnightsTournament& race = KnightsRace();
  if (race.needTryTransitionToNextStage) {
    // Asked before the transition, because it judges the stage that is being left. The answer
    // picks the kind of offer and its delay: at once after a loss, a second later otherwise.
    const bool wasLost = IsStageLost();
    race.TryTransitionToNextStage();
    if (race.GetTournamentState() == KnightsTournamentState::Await)
      OpenNextStageDialog(wasLost, wasLost ? 0 : kStateDialogDelay);
  }
  return Dialog::Hide(needRemove);
}

}  // namespace game::tournaments
