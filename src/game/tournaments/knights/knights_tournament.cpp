/*
 * Runs the knights tournament as a cycle of states. StartEnableMode opens it in Await at league 1,
 * StartActiveMode draws opponents and starts a race, and WhenStageDecided marks that race as over.
 * TryTransitionToNextStage then leads back to Await, in the same league or the next, or to
 * Disabled. The league fixes the score target, and the random part of the prizes is picked ahead
 * and looked up by GetRewards.
 */
#include "game/tournaments/knights/knights_tournament.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/shell/main_controller.h"
#include "game/tournaments/knights/knights_tournament_settings.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::tournaments {
namespace {

using State = KnightsTournamentState;

const KnightsTournamentSettings& Setup() {
  return KnightsTournamentSettings::Instance();
}

}  // namespace

KnightsTournament& KnightsRace() {
  return *TournamentsController::Instance()->localTournaments.knightsTournament;
}

namespace Knights {

void RewardData::Describe(Fields<RewardData>& fields) {
  fields.Optional("stage", &RewardData::stage);
  fields.Optional("place", &RewardData::place);
  fields.Optional("randomRewardId", &RewardData::randomRewardId);
}

}  // namespace Knights

void KnightsTournament::Describe(Fields<KnightsTournament>& fields) {
  fields.Optional("knightsTournamentState", &KnightsTournament::knightsTournamentState);
  fields.Optional("_sid", &KnightsTournament::_sid);
  fields.Optional("remainingTime", &KnightsTournament::remainingTime);
  fields.Optional("countScoreToWinStage", &KnightsTournament::countScoreToWinStage);
  fields.Optional("stageTime", &KnightsTournament::stageTime);
  fields.Optional("currentStage", &KnightsTournament::currentStage);
  fields.Optional("currentStageComplete", &KnightsTournament::currentStageComplete);
  fields.Optional("needTryTransitionToNextStage", &KnightsTournament::needTryTransitionToNextStage);
  fields.Optional("needForceOpenDialog", &KnightsTournament::needForceOpenDialog);
  fields.Optional("players", &KnightsTournament::players);
  fields.Optional("knightsRobotController", &KnightsTournament::knightsRobotController);
  fields.Optional("randomRewardsData", &KnightsTournament::randomRewardsData);
}

void KnightsTournament::Init() {
  InitRace();
  // Makes the transition that the last session left pending.
  if (needTryTransitionToNextStage) TryTransitionToNextStage();
  // Picks that were saved are kept, so the chests promise the same prizes after a restart.
  if (randomRewardsData.empty()) GenerateRandomRewardData();
}

void KnightsTournament::UpdateTime(double deltaTime) {
  if (knightsTournamentState == State::Await) return CountDown(deltaTime);
  if (!IsRacing() || remainingTime <= 0) return;
  RunStageClock(deltaTime);
  // The check above leaves early once the time is up, so the dialog is asked for just on the tick
  // that uses up the last of it.
  if (remainingTime <= 0) SetNeedForceOpenDialog(true);
}

// ---- States

void KnightsTournament::StartEnableMode() {
  if (knightsTournamentState == State::Await) return Assert("(StartAwaitMode)");
  knightsTournamentState = State::Await;
  needTryTransitionToNextStage = false;
  ClearField();
  remainingTime = Setup().ActiveTime();
  // SetCurrentStage ends with a save, so the state, the cleared field and the time are set before
  // it.
  SetCurrentStage(1);
  SetNeedForceOpenDialog(true);
  App().ActivitiesController().OnEnableKnightsTournament();
  OnChangeState.Raise();
}

void KnightsTournament::StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) {
  if (IsRacing()) return Assert("(StartStage)");
  needTryTransitionToNextStage = false;
  ClearField();
  const std::vector<PlayerData> opponents = DrawOpponents(GetMaxCountPlayers() - 1, onFailed);
  // Without opponents there is no race: the state stays as it was, and neither onSuccessfully nor
  // OnChangeState is reached.
  if (opponents.empty()) return;

  CreatePlayers(opponents);
  CreateRobots(opponents);
  StartStageClock();
  currentStageComplete = false;
  knightsTournamentState = State::Active;
  // Each race gets new random prizes, for all leagues and not just the current one.
  GenerateRandomRewardData();
  SetNeedForceOpenDialog(true);
  onSuccessfully();
  OnChangeState.Raise();
}

void KnightsTournament::CreateRobots(const std::vector<PlayerData>& opponents) {
  // A new controller drops the old robots along with any ranks left in its pool, so the four
  // opponents share out all four ranks.
  knightsRobotController = {};
  knightsRobotController.Init();
  const int league = GetCurrentStage();
  const RobotPlan plan = PlanRobots(Setup().RobotTime());
  for (const PlayerData& opponent : opponents) knightsRobotController.CreateRobot(opponent.player_uid, plan, league);
}

void KnightsTournament::WhenStageDecided(const Knights::KnightsTournamentPlayer& scorer) {
  // More players can finish after the race is decided, but it is announced and reported once.
  // StartActiveMode resets the flag.
  if (currentStageComplete) return;
  currentStageComplete = true;
  SetNeedForceOpenDialog(true);
  ReportResult(scorer);
}

void KnightsTournament::SetNeedTryTransitionToNextStage(bool value) {
  needTryTransitionToNextStage = value;
  SaveTournaments();
}

void KnightsTournament::TryTransitionToNextStage() {
  // Cleared before the transition, so that the next launch doesn't make it a second time.
  SetNeedTryTransitionToNextStage(false);
  const bool isWin = CheckRealPlayerWinner(true);
  // A win in the last league or an expired clock ends the tournament. Otherwise a win in league 2
  // leads to league 3, and a loss there allows another try at league 2.
  if ((isWin && !IsAvailableNextStage()) || remainingTime <= 0) return StartDisabledMode();
  StartFinishedMode(isWin);
}

// The field stays, and nobody is told: the race dialog, which is closing, goes on from here.
void KnightsTournament::StartFinishedMode(bool isWin) {
  if (knightsTournamentState == State::Await) return Assert("(StartAwaitMode)");
  knightsTournamentState = State::Await;
  SetWasNotice(false);
  // After a loss the league and its target stay as they are.
  if (isWin) IncrementCurrentStage();
}

void KnightsTournament::StartDisabledMode() {
  if (IsDisabled()) return Assert("(StartDisabledMode)");
  knightsTournamentState = State::Disabled;
  countScoreToWinStage = 0;
  // Zero is outside the leagues, so the next GetCurrentStage moves it to 1 and works out the
  // target again.
  currentStage = 0;
  needTryTransitionToNextStage = false;
  ClearField();
  App().ActivitiesController().OnDisabledKnightsTournament();
  OnChangeState.Raise();
}

// ---- Leagues and prizes

int KnightsTournament::GetCurrentStage() {
  // Reading the league can therefore write and save: a stored 0 becomes 1, and a 7 becomes 4. A
  // value in range is returned without either.
  if (currentStage < 1 || currentStage > _maxStage) SetCurrentStage(currentStage);
  return currentStage;
}

void KnightsTournament::SetCurrentStage(int value) {
  currentStage = std::clamp(value, 1, _maxStage);
  // The target is derived from the clamped league, so currentStage should be changed through here
  // to keep the two in step.
  countScoreToWinStage = CalculateCountStarToWin(currentStage);
  SaveTournaments();
}

int KnightsTournament::CalculateCountStarToWin(int stage) {
  return GetCountStarOfEasyTask() * Setup().GetCoefficient(stage);
}

void KnightsTournament::GenerateRandomRewardData() {
  randomRewardsData.clear();
  for (int stage = 1; stage <= _maxStage; ++stage) {
    const std::vector<KnightsTournamentRewardsPlace>& places = Setup().GetRewards(stage).place;
    const int countPlaces = static_cast<int>(places.size());
    for (int place = 1; place <= GetCountPrizePlace(); ++place) {
      if (place > countPlaces) Assert("Assert!");
      const int poolSize = static_cast<int>(places.at(std::min(place, countPlaces) - 1)._random.size());
      // The pick is an index into the place's random pool. A place with an empty pool gets no
      // entry, and GetRewards then returns just its fixed rewards.
      if (poolSize > 0) randomRewardsData.push_back({stage, place, _random.Range(0, poolSize)});
    }
  }
  SaveTournaments();
}

std::vector<Ref<profile::RewardSettings>> KnightsTournament::GetRewards(int stage, int place) const {
  if (stage < 1) Assert("Assert!");
  // From here on the stage is the one that GetRewardsStage returns, and the picks below are
  // matched against that, not against the argument.
  stage = Setup().GetRewardsStage(std::max(stage, 1));
  const std::vector<KnightsTournamentRewardsPlace>& places = Setup().GetRewards(stage).place;
  // Places count from 1. One that the settings don't list yields no rewards at all.
  if (place < 1 || place > std::ssize(places)) {
    Assert("Assert!");
    return {};
  }

  const KnightsTournamentRewardsPlace& prize = places[place - 1];
  // A copy, so that adding the random reward doesn't change the settings.
  std::vector<Ref<profile::RewardSettings>> rewards = prize._rewards->rewards;
  for (const Knights::RewardData& pick : randomRewardsData) {
    // Picks are stored while the pool comes from the settings, so an old index may no longer fit.
    // Such a pick is passed over, and the fixed rewards remain.
    const bool isInPool = pick.randomRewardId >= 0 && pick.randomRewardId < std::ssize(prize._random);
    if (pick.stage == stage && pick.place == place && isInPool) rewards.push_back(prize._random[pick.randomRewardId]);
  }
  return rewards;
}

}  // namespace game::tournaments
