/*
 * Keeps the state of a contest and moves it on as time passes, orders are delivered and dialogs
 * call in. StartActiveMode opens a run; each delivery then ends in WinStage or WinEvent, and a
 * spent clock in LoseStage. These change the stage, the clock and the crowd, while lastStage,
 * lastPercentageOfLosers and removedPlayers keep what is needed to show the change afterwards. A
 * result flag closes the run to further deliveries and to the clock, but the state stays Active
 * until StartWaitMode or StartDisabledMode is called.
 */
#include "game/tournaments/jumping/jumping_contest_tournament.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tournaments/jumping/jumping_contest_tournament_settings.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::tournaments {
namespace {

namespace ListExtensions = shell::ListExtensions;
using State = JumpingContestTournamentState;

const JumpingContestTournamentSettings& Setup() {
  return JumpingContestTournamentSettings::Instance();
}

// The counters are left for the win dialog to bring up to date.
void GrantShareOfPrize(int countWinners) {
  profile::GrantRewards(Setup().GetMainRewards(), false, countWinners);
}

}  // namespace

JumpingContestTournament& JumpingContest() {
  return *TournamentsController::Instance()->localTournaments.jumpingContestTournament;
}

void JumpingContestTournamentPlayer::Describe(Fields<JumpingContestTournamentPlayer>& fields) {
  fields.Optional("isReal", &JumpingContestTournamentPlayer::isReal);
  fields.Optional("personName", &JumpingContestTournamentPlayer::personName);
}

void JumpingContestTournamentPlayer::SetAvatarName(std::string value) {
  personName = std::move(value);
  SaveTournaments();
}

void JumpingContestTournament::Describe(Fields<JumpingContestTournament>& fields) {
  fields.Optional("jumpingContestTournamentState", &JumpingContestTournament::jumpingContestTournamentState);
  fields.Optional("currentStage", &JumpingContestTournament::currentStage);
  fields.Optional("lastStage", &JumpingContestTournament::lastStage);
  fields.Optional("remainingTime", &JumpingContestTournament::remainingTime);
  fields.Optional("remainingTimeToTasks", &JumpingContestTournament::remainingTimeToTasks);
  fields.Optional("needForceOpenDialog", &JumpingContestTournament::needForceOpenDialog);
  fields.Optional("currentPersonName", &JumpingContestTournament::currentPersonName);
  fields.Optional("lastPercentageOfLosers", &JumpingContestTournament::lastPercentageOfLosers);
  fields.Optional("wasLoseStage", &JumpingContestTournament::wasLoseStage);
  fields.Optional("wasWinEvent", &JumpingContestTournament::wasWinEvent);
  fields.Optional("activePlayers", &JumpingContestTournament::activePlayers);
  fields.Optional("removedPlayers", &JumpingContestTournament::removedPlayers);
}

const JumpingContestTournamentSettings& JumpingContestTournament::GetJumpingContestTournamentSettings() {
  return Setup();
}

void JumpingContestTournament::Init() {
  // Null entries are dropped once here, because the methods below read isReal without a test.
  std::erase(activePlayers, nullptr);
  std::erase(removedPlayers, nullptr);
  LoadTasks();
}

void JumpingContestTournament::UpdateTime(double deltaTime) {
  if (IsDisabled()) return;
  CountDown(deltaTime);
  if (!IsRunOpen() || remainingTimeToTasks <= 0) return;
  // Held at zero, so 0.5 left and a step of 0.8 gives 0 and not -0.3. The test above then stops
  // the clock, which keeps LoseStage from running again for the same stage.
  remainingTimeToTasks = std::max(remainingTimeToTasks - deltaTime, 0.0);
  if (remainingTimeToTasks <= 0) LoseStage();
}

// ---- States

void JumpingContestTournament::SetState(JumpingContestTournamentState state) {
  // Stored and saved before the event, so listeners already read the new state.
  jumpingContestTournamentState = state;
  SaveTournaments();
  OnChangeState.Raise();
}

void JumpingContestTournament::StartEnableMode() {
  if (GetTournamentState() == State::Enable) return Assert("(Enable)");
  remainingTime = Setup().GetTimeToEvent();
  SetState(State::Enable);
  SetNeedForceOpenDialog(true);
  Analytics().CustomEvent("jumping_contest_event_start");
  App().ActivitiesController().OnEnabledJumpingContestTournament();
}

void JumpingContestTournament::StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) {
  if (IsActive()) return Assert("(StartActiveMode)");
  ClearRun();
  // One place is kept for the player: with a limit of 100, 99 opponents are drawn. An empty draw
  // leaves the state as it was and skips onSuccessfully, but the previous run has been cleared by
  // then.
  const std::vector<PlayerData> opponents = DrawOpponents(Setup().GetMaxCountPlayers() - 1, onFailed);
  if (opponents.empty()) return;

  CreatePlayer(Player().InternetUserData().avatarName, true);
  for (const PlayerData& opponent : opponents) CreatePlayer(opponent.avatar, false);
  // ClearRun has put lastStage at 0, and its difference from stage 1 makes the dialog play the
  // first jump. Orders and clock are ready before Active is announced.
  SetStage(1);
  GenerateTasks();
  UpdateRemainingTimeToTasks();
  SetState(State::Active);
  Analytics().CustomEvent("jumping_contest_start");
  onSuccessfully();
}

void JumpingContestTournament::StartWaitMode() {
  if (GetTournamentState() == State::Enable) return Assert("(StartWaitMode)");
  // ClearRun is not called here, so the crowd and the result flags stay readable until the next
  // run or the end of the event.
  SetState(State::Enable);
  SetWasNotice(false);
  SetNeedForceOpenDialog(true);
}

void JumpingContestTournament::StartDisabledMode() {
  if (IsDisabled()) return Assert("(StartDisabledMode)");
  // Listeners hear of this twice: here with the old run still in place, and at the end with
  // everything cleared.
  SetState(State::Disabled);
  ClearRun();
  remainingTime = 0;
  currentStage = 0;
  needForceOpenDialog = false;
  RemoveTask();
  App().ActivitiesController().OnDisabledJumpingContestTournament();
  OnChangeState.Raise();
}

void JumpingContestTournament::EndEvent() {
  RemoveTask();
  SetNeedForceOpenDialog(true);
}

// The current stage is left to the callers, which set it to 1 for a new run and to 0 for a closed
// event.
void JumpingContestTournament::ClearRun() {
  activePlayers.clear();
  removedPlayers.clear();
  remainingTimeToTasks = 0;
  lastStage = 0;
  lastPercentageOfLosers = 0;
  currentPersonName.clear();
  wasLoseStage = wasWinEvent = false;
}

// ---- Stages

int JumpingContestTournament::GetMaxStage() const {
  return Setup().GetMaxStage();
}

void JumpingContestTournament::SetStage(int value) {
  // lastStage stays behind until SynchronizeValue, and the gap between the two tells the dialog
  // that a jump is still to be shown.
  currentStage = value;
  SaveTournaments();
  OnChangeStage.Raise();
}

void JumpingContestTournament::SynchronizeValue() {
  lastStage = currentStage;
  SaveTournaments();
}

void JumpingContestTournament::UpdateRemainingTimeToTasks() {
  remainingTimeToTasks = Setup().GetTimeToCompleteTask();
  SaveTournaments();
}

// An order can still stand on the strip when its run is already decided, and must not decide it again.
void JumpingContestTournament::OnStartTaskComplete(const std::shared_ptr<orders::TaskData>& /*taskData*/) {
  if (!IsRunOpen()) return;
  currentPersonName.clear();
  // With five stages, deliveries at stages 1 to 4 go to WinStage and the one at 5 to WinEvent, so
  // the stage does not pass the maximum.
  currentStage < GetMaxStage() ? WinStage() : WinEvent();
}

void JumpingContestTournament::OnStartTaskComplete() {
  if (IsActive()) SetNeedForceOpenDialog(true);
}

void JumpingContestTournament::WinStage() {
  IncrementStage();
  UpdateRemainingTimeToTasks();
  CutOffPlayers();
}

void JumpingContestTournament::WinEvent() {
  // The flag goes first and closes the run. The cut then comes before the count, because those who
  // drop out now take no share. The player is not in the lot, and so is counted among the winners.
  SetWasWinEvent(true);
  CutOffPlayers();
  RemoveTask();
  GenerateTasks();
  UpdateRemainingTimeToTasks();
  const int countWinners = static_cast<int>(activePlayers.size());
  Analytics().CustomEvent("jumping_contest_win", "players", countWinners);
  GrantShareOfPrize(countWinners);
}

void JumpingContestTournament::LoseStage() {
  Analytics().CustomEvent("jumping_contest_lose", "stage", currentStage);
  SetWasLoseStage(true);
  MakeRealPlayerLoser();
  CutOffPlayers();
  SetNeedForceOpenDialog(true);
}

void JumpingContestTournament::SetWasLoseStage(bool value) {
  wasLoseStage = value;
  wasWinEvent = false;
  SaveTournaments();
}

void JumpingContestTournament::SetWasWinEvent(bool value) {
  wasWinEvent = value;
  wasLoseStage = false;
  SaveTournaments();
}

// ---- The crowd

void JumpingContestTournament::CreatePlayer(std::string personName, bool isReal) {
  JumpingContestTournamentPlayer& player =
      *activePlayers.emplace_back(std::make_shared<JumpingContestTournamentPlayer>());
  // The entry is already in activePlayers and isReal is set by the time SetAvatarName saves, so
  // the save holds the whole player.
  player.isReal = isReal;
  player.SetAvatarName(std::move(personName));
}

void JumpingContestTournament::OnChangeUserAvatar(const std::string& userAvatar) {
  if (!IsActive()) return;
  // GetAllPlayers copies the pointers and not the players, so the new name reaches the stored
  // ones, including a real player who has already fallen.
  for (const auto& player : GetAllPlayers()) {
    if (player->isReal) player->SetAvatarName(userAvatar);
  }
}

JumpingContestTournament::PlayerList JumpingContestTournament::GetAllPlayers() const {
  PlayerList all = activePlayers;
  ListExtensions::Accept(all, removedPlayers);
  return all;
}

JumpingContestTournament::PlayerList JumpingContestTournament::GetFakePlayers() const {
  PlayerList fakes = GetAllPlayers();
  std::erase_if(fakes, [](const auto& player) { return player->isReal; });
  return fakes;
}

std::shared_ptr<JumpingContestTournamentPlayer> JumpingContestTournament::GetRealPlayer() const {
  const auto found = std::ranges::find(activePlayers, true, &JumpingContestTournamentPlayer::isReal);
  if (found != activePlayers.end()) return *found;
  shell::Log::AssetBox("not found real player");
  return nullptr;
}

bool JumpingContestTournament::IsActivePlayer(const std::shared_ptr<JumpingContestTournamentPlayer>& player) const {
  return ListExtensions::Contains(activePlayers, player);
}

// The lot also falls on those who are out but have not been cleared, which then spares somebody else.
void JumpingContestTournament::CutOffPlayers() {
  const PlayerList fakes = GetFakePlayers();
  SetLastPercentageOfLosers(Setup().GetPercentageOfLosers());
  // With 80 fakes and a share of 0.25 the lot falls on 20. If 8 of these are already in
  // removedPlayers, RemovePlayer passes over them and 12 leave.
  const int needCutCount = ToInt(lastPercentageOfLosers * static_cast<float>(fakes.size()));
  if (needCutCount > std::ssize(fakes)) shell::Log::AssetBox("needCutCount > p.Count");
  for (const auto& player : ListExtensions::GetRandomItems(fakes, needCutCount)) RemovePlayer(player);
}

void JumpingContestTournament::MakeRealPlayerLoser() {
  // GetRealPlayer searches the active list alone. Its null for a player who is already out matches
  // no entry, since Init drops nulls, and RemovePlayer then changes nothing.
  RemovePlayer(GetRealPlayer());
}

void JumpingContestTournament::RemovePlayer(const std::shared_ptr<JumpingContestTournamentPlayer>& player) {
  // Only an active player moves across, so nobody enters removedPlayers twice.
  if (ListExtensions::TryRemove(activePlayers, player)) removedPlayers.push_back(player);
}

void JumpingContestTournament::ClearRemovedPlayers() {
  removedPlayers.clear();
  SaveTournaments();
}

void JumpingContestTournament::SetLastPercentageOfLosers(float value) {
  lastPercentageOfLosers = value;
  SaveTournaments();
}

}  // namespace game::tournaments
