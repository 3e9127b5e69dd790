/*
 * Moves the duel through its states, keeps its stage and score target, and pays its prizes.
 * Enabling leads at once to the search for an opponent, StartActiveMode begins the race, and a
 * decided stage waits in `CompleteStage` until the search is started again, with the next stage or
 * the same one. Scores and the stage clock count only in the `Active` state. The actual number of
 * wins is kept apart from the one on display, which follows when SynchronizeValue is called.
 */
#include "game/tournaments/archers/archers_tournament.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"
#include "game/tournaments/archers/archers_tournament_settings.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::tournaments {
namespace {

using State = ArchersTournamentState;

const ArchersTournamentSettings& Setup() {
  return ArchersTournamentSettings::Instance();
}

}  // namespace

// Dereferences without a check, so the tournaments controller and its duel must exist before the
// first call.
ArchersTournament& ArchersDuel() {
  return *TournamentsController::Instance()->localTournaments.archersTournament;
}

// The strings are the keys of the saved record, so they have to stay as they are even if a member
// is renamed.
void ArchersTournament::Describe(Fields<ArchersTournament>& fields) {
  fields.Optional("archersTournamentState", &ArchersTournament::archersTournamentState);
  fields.Optional("_sid", &ArchersTournament::_sid);
  fields.Optional("remainingTime", &ArchersTournament::remainingTime);
  fields.Optional("countScoreToWinStage", &ArchersTournament::countScoreToWinStage);
  fields.Optional("stageTime", &ArchersTournament::stageTime);
  fields.Optional("currentStage", &ArchersTournament::currentStage);
  fields.Optional("needForceOpenDialog", &ArchersTournament::needForceOpenDialog);
  fields.Optional("countWin", &ArchersTournament::countWin);
  fields.Optional("lastCountWin", &ArchersTournament::lastCountWin);
  fields.Optional("winRewardTaken", &ArchersTournament::winRewardTaken);
  fields.Optional("players", &ArchersTournament::players);
  fields.Optional("archersRobotController", &ArchersTournament::archersRobotController);
  fields.Optional("stageRewardData", &ArchersTournament::stageRewardData);
  fields.Optional("winRewardData", &ArchersTournament::winRewardData);
  fields.Optional("stageRewardTaken", &ArchersTournament::stageRewardTaken);
}

// The clock stands still while a result waits to be confirmed.
void ArchersTournament::UpdateTime(double deltaTime) {
  if (archersTournamentState == State::SearchOpponent) return CountDown(deltaTime);
  // Once the time has run out nothing more happens here, so the ending below is handled in the one
  // update that uses up the rest.
  if (!IsRacing() || remainingTime <= 0) return;
  RunStageClock(deltaTime);
  if (remainingTime > 0) return;
  // A win that is already synchronized needs no further showing, so the next stage's search begins
  // directly. Otherwise the dialog is asked to open.
  if (CheckRealPlayerWinner(true) && CheckSynchronizedValue()) return StartSearchOpponentMode(true);
  SetNeedForceOpenDialog(true);
}

// ---- States

bool ArchersTournament::IsActiveTournament() const {
  return archersTournamentState != State::Disabled && archersTournamentState != State::Enable;
}

void ArchersTournament::StartEnableMode() {
  if (archersTournamentState == State::Enable) return Assert("(Enable)");
  archersTournamentState = State::Enable;
  remainingTime = Setup().ActiveTime();
  App().ActivitiesController().OnEnabledArchersTournament();
  // StartDisabledMode leaves currentStage at 0, so after it the increment opens the ladder at
  // stage 1.
  StartSearchOpponentMode(true);
}

void ArchersTournament::StartSearchOpponentMode(bool needIncrementCurrentStage) {
  if (archersTournamentState == State::SearchOpponent) return Assert("(SearchOpponent)");
  archersTournamentState = State::SearchOpponent;
  // Lets the result of the coming duel be paid; TakeStageReward refuses while this is set.
  stageRewardTaken = false;
  ClearField();
  SetWasNotice(false);
  // Also works out the new stage's target. Without the increment the stage and its target stay,
  // which is how a lost stage is repeated.
  if (needIncrementCurrentStage) IncrementCurrentStage();
  SetNeedForceOpenDialog(true);
  OnChangeState.Raise();
}

void ArchersTournament::StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) {
  if (IsRacing()) return Assert("(StartActiveMode)");
  // One place is kept for the real player, so a duel of two draws one opponent.
  const std::vector<PlayerData> opponents = DrawOpponents(GetMaxCountPlayers() - 1, onFailed);
  // Nothing has been changed up to here, so a failed draw leaves the duel in its former state.
  if (opponents.empty()) return;

  CreatePlayers(opponents);
  CreateRobots(opponents);
  StartStageClock();
  // Set after the players, the robot and the clock are ready, because from here on UpdateTime and
  // AddScores act on them.
  archersTournamentState = State::Active;
  winRewardData.assign(Setup().GetWin().size(), {});
  SaveTournaments();
  onSuccessfully();
  OnChangeState.Raise();
}

void ArchersTournament::CreateRobots(const std::vector<PlayerData>& opponents) {
  archersRobotController = {};
  archersRobotController.Init();
  // The getter works out the target if none is set, so the race does not start with a target of
  // zero.
  countScoreToWinStage = GetCountScoreToWinStage();
  // Stages count from 1 and their ids from 0, so stage 1 reads id 0.
  const RobotPlan plan = PlanRobots(Setup().GetStageById(currentStage - 1).timeToWinRobot);
  for (const PlayerData& opponent : opponents) archersRobotController.CreateRobot(opponent.player_uid, plan);
}

void ArchersTournament::SetCompleteStageMode() {
  if (archersTournamentState == State::CompleteStage) return Assert("(SetCompleteStageMode)");
  archersTournamentState = State::CompleteStage;
  SetNeedForceOpenDialog(true);
}

void ArchersTournament::StartDisabledMode() {
  if (IsDisabled()) return Assert("(StartDisabledMode)");
  archersTournamentState = State::Disabled;
  countWin = lastCountWin = countScoreToWinStage = currentStage = 0;
  remainingTime = stageTime = 0;
  needForceOpenDialog = stageRewardTaken = false;
  winRewardData.clear();
  // Forgetting the paid ids lets the same milestones be earned again when the tournament is next
  // enabled.
  winRewardTaken.clear();
  ClearField();
  App().ActivitiesController().OnDisabledArchersTournament();
  OnChangeState.Raise();
}

// ---- The duel

void ArchersTournament::SetCurrentStageNumber(int value) {
  currentStage = value;
  countScoreToWinStage = CalculateCountStarToWin(value);
  SaveTournaments();
}

int ArchersTournament::CalculateCountStarToWin(int stageNumber) {
  // If an easy task gives 4 stars and the stage's coefficient is 3, the target is 12. A fraction
  // is cut off by the conversion to int.
  return GetCountStarOfEasyTask() * Setup().GetStageById(stageNumber - 1).starCoefficient;
}

int ArchersTournament::GetCountScoreToWinStage() {
  // A missing target is calculated on demand, and this path also saves, so the getter is not free
  // of side effects.
  if (countScoreToWinStage <= 0) SetCurrentStageNumber(currentStage);
  return countScoreToWinStage;
}

std::shared_ptr<ArchersTournamentPlayer> ArchersTournament::GetRobotPlayer() const {
  // Looks for the first player whose `isReal` is false; the result is null when the field is
  // empty.
  const auto found = std::ranges::find(players, false, &ArchersTournamentPlayer::isReal);
  return found == players.end() ? nullptr : *found;
}

void ArchersTournament::OnChangeUserAvatar(const std::string& userAvatar) {
  const std::shared_ptr<ArchersTournamentPlayer> player = GetRealPlayer();
  if (IsRacing() && player) player->SetAvatarName(userAvatar);
}

void ArchersTournament::AddScores(const std::string& userId, int scores) {
  // Points that arrive outside a race are dropped, so a decided result can no longer shift.
  if (IsRacing()) StarRace::AddScores(userId, scores);
}

void ArchersTournament::CheckPlayerIsWinner(ArchersTournamentPlayer& player) {
  StarRace::CheckPlayerIsWinner(player);
  // Read after the base method has had its turn with the place. A robot's win does not count
  // towards the milestones.
  if (player.isReal && player.currentPrizePlace > 0) IncrementCountWinRealPlayer();
}

void ArchersTournament::IncrementCountWinRealPlayer() {
  ++countWin;
  SaveTournaments();
}

void ArchersTournament::WhenStageDecided(const ArchersTournamentPlayer& scorer) {
  ReportResult(scorer);
  SetCompleteStageMode();
}

void ArchersTournament::SynchronizeValue() {
  StarRace::SynchronizeValue();
  // The dialog's milestone bar reads this copy, so a new win shows there after this call and not
  // before.
  lastCountWin = countWin;
  SaveTournaments();
}

// ---- Prizes

void ArchersTournament::TakeStageReward() {
  if (stageRewardTaken) return;
  // Set before the grant and saved after it, so a second call pays nothing.
  stageRewardTaken = true;
  profile::GrantRewards(Setup().GetStageById(currentStage - 1).GetAllRewardSettings());
  SaveTournaments();
}

void ArchersTournament::TryTakeWinReward() {
  for (const ArchersTournamentWin& milestone : Setup().GetWin()) {
    const int id = Setup().GetIdArchersTournamentWin(milestone);
    // With 3 wins and milestones at 1, 3 and 5, the first is skipped if its id is already listed,
    // the second is paid, and the third waits.
    if (Setup().GetCountWinToReward(milestone) > countWin || shell::ListExtensions::Contains(winRewardTaken, id))
      continue;
    winRewardTaken.push_back(id);
    profile::GrantRewards(milestone.GetAllRewardSettings());
    SaveTournaments();
  }
}

}  // namespace game::tournaments
