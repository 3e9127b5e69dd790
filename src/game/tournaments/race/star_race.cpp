/*
 * Keeps the score, the prize places and the clock of one race stage, for whichever runner type it
 * is instantiated with. Points enter through AddScores, which awards a place on reaching the
 * target and then checks whether the stage is decided. Many queries take `byCurrentValue`, which
 * picks the true state or the one the dialog has shown. A new stage starts its clock with a fresh
 * seed, and InitRace sets the random sources up again from the seeds at hand.
 */
#include "game/tournaments/race/star_race.h"

#include <algorithm>

#include "game/orders/data/configuration_task_settings.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/log.h"

namespace game::tournaments {
namespace {

constexpr int kMinSeed = 99;
constexpr int kSeedLimit = 9'999'999;

using Difficulty = orders::DifficultyTaskSettings;

std::vector<Difficulty> Difficulties() {
  return orders::TasksSettings::Instance().GetCurrentDifficultyTasks();
}

}  // namespace

// ---- Stars

template <class Runner>
void StarRace<Runner>::OnCompleteTask(int countStar) {
  if (!IsRacing()) return;
  // The player's stars count before the robots move, so if one order would bring both to the
  // target, the player takes the earlier place.
  AddScoresRealPlayer(countStar);
  Robots().OnCompleteTask();
}

template <class Runner>
void StarRace<Runner>::OnSellItem(int countStar) {
  // A sale brings the player stars but no step for the robots, which follow completed orders.
  if (IsRacing()) AddScoresRealPlayer(countStar);
}

template <class Runner>
void StarRace<Runner>::AddScores(const std::string& userId, int scores) {
  const std::shared_ptr<Runner> player = GetPlayerByUserId(userId);
  if (!player) return Assert("not found player by userId:" + userId);
  // Whoever has reached the target gets no more points, so a place is awarded once. With a target
  // of 100, 95 and 15 make 110 and earn a place, and later points are dropped.
  if (player->currentScore >= countScoreToWinStage) return;

  player->AddScores(scores);
  // The place has to be set before the stage is checked, because two of the three ways to end a
  // stage look at the places.
  CheckPlayerIsWinner(*player);
  if (CheckCurrentStageComplete(true)) WhenStageDecided(*player);
  OnChangeScores.Raise();
}

template <class Runner>
void StarRace<Runner>::AddScoresRealPlayer(int scores) {
  AddScores(GetRealUserId(), scores);
  // Raised even when AddScores turned the points down.
  OnChangeScoresRealPlayer.Raise();
}

template <class Runner>
void StarRace<Runner>::CheckPlayerIsWinner(Runner& player) {
  if (player.currentScore >= countScoreToWinStage) player.SetCurrentPrizePlace(GetNextPrizePlace());
}

template <class Runner>
void StarRace<Runner>::ReportResult(const Runner& scorer) const {
  // The result is the real player's, but the place is that of the runner who scored last. A robot
  // taking third place in stage 2, with the player unplaced, gives `lose_comp_league_2_place_3`.
  const std::string_view result = CheckRealPlayerWinner(true) ? "win" : "lose";
  Analytics().CustomEvent(fmt::format("{}_comp_league_{}_place_{}", result, currentStage, scorer.currentPrizePlace));
}

// ---- Players and places

template <class Runner>
void StarRace<Runner>::OnChangeUserName(const std::string& userName) {
  const std::shared_ptr<Runner> player = GetRealPlayer();
  if (IsRacing() && player) player->SetUserName(userName);
}

template <class Runner>
std::shared_ptr<Runner> StarRace<Runner>::GetRealPlayer() const {
  const auto found = std::ranges::find(players, true, &Runner::isReal);
  return found == players.end() ? nullptr : *found;
}

template <class Runner>
std::shared_ptr<Runner> StarRace<Runner>::GetPlayerByUserId(const std::string& userId) const {
  const auto found = std::ranges::find(players, userId, &Runner::userId);
  if (found != players.end()) return *found;
  Assert("not found user by id:" + userId);
  return nullptr;
}

template <class Runner>
std::string StarRace<Runner>::GetRealUserId() const {
  if (const std::shared_ptr<Runner> player = GetRealPlayer()) return player->userId;
  Assert("not fount real player");
  return {};
}

template <class Runner>
int StarRace<Runner>::GetScoresRealPlayer() const {
  const std::shared_ptr<Runner> player = GetRealPlayer();
  return player ? player->currentScore : 0;
}

template <class Runner>
int StarRace<Runner>::GetPlacePlayer(const std::string& userId, bool byCurrentValue) const {
  // Sorts a copy, so the order of `players` stays as it was. The sort is stable, so equal scores
  // keep list order, which favours the real player, whom CreatePlayers adds first: 30, 50 and 30
  // rank 2, 1 and 3. An unknown id gives 0.
  PlayerList ranking = players;
  std::ranges::stable_sort(ranking, std::greater(),
                           [&](const auto& player) { return player->GetScore(byCurrentValue); });
  const auto found = std::ranges::find(ranking, userId, &Runner::userId);
  return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
}

template <class Runner>
int StarRace<Runner>::GetPrizePlacePlayer(const std::string& userId, bool byCurrentValue) const {
  const std::shared_ptr<Runner> player = GetPlayerByUserId(userId);
  return player ? player->GetPrizePlace(byCurrentValue) : 0;
}

template <class Runner>
int StarRace<Runner>::GetPrizePlaceRealPlayer(bool byCurrentValue) const {
  const std::shared_ptr<Runner> player = GetRealPlayer();
  return player ? player->GetPrizePlace(byCurrentValue) : 0;
}

template <class Runner>
int StarRace<Runner>::GetHighestPrizePlace(bool byCurrentValue) const {
  int highest = 0;
  for (const auto& player : players) highest = std::max(highest, player->GetPrizePlace(byCurrentValue));
  return highest;
}

template <class Runner>
bool StarRace<Runner>::CheckCurrentStageComplete(bool byCurrentValue) const {
  // A stage ends when time is up, when the real player has a prize, or when no prize is left. The
  // time has no shown counterpart, so it counts the same for both values of the flag.
  return remainingTime <= 0 || CheckRealPlayerWinner(byCurrentValue) || CheckAllPrizesPlaceTaken(byCurrentValue);
}

template <class Runner>
bool StarRace<Runner>::CheckRealPlayerWinner(bool byCurrentValue) const {
  const int place = GetPrizePlaceRealPlayer(byCurrentValue);
  // Place 0 means not there yet and must not pass for a win; with three prizes, place 4 is no win
  // either.
  return place >= 1 && place <= GetCountPrizePlace();
}

template <class Runner>
bool StarRace<Runner>::CheckAllPrizesPlaceTaken(bool byCurrentValue) const {
  // Places are given in order of arrival, so the highest one tells how many are gone.
  return GetHighestPrizePlace(byCurrentValue) >= GetCountPrizePlace();
}

template <class Runner>
bool StarRace<Runner>::CheckSynchronizedValue() const {
  // True for an empty field as well. Otherwise one runner with an unshown score or place is enough
  // to make it false.
  return std::ranges::all_of(players, [](const auto& player) {
    return player->lastScore == player->currentScore && player->lastPrizePlace == player->currentPrizePlace;
  });
}

template <class Runner>
void StarRace<Runner>::SynchronizeValue() {
  for (const auto& player : players) player->SynchronizeValue();
}

// ---- Setting up and running a stage

template <class Runner>
int StarRace<Runner>::GetMinCountStarForTask() {
  const std::vector<Difficulty> all = Difficulties();
  // The minimum of an empty range is undefined, hence the check. The 0 returned instead is what
  // PlanRobots looks out for.
  return all.empty() ? 0 : std::ranges::min(all, {}, &Difficulty::minCountStar).minCountStar;
}

template <class Runner>
int StarRace<Runner>::GetMaxCountStarForTask() {
  const std::vector<Difficulty> all = Difficulties();
  return all.empty() ? 0 : std::ranges::max(all, {}, &Difficulty::maxCountStar).maxCountStar;
}

template <class Runner>
int StarRace<Runner>::GetCountStarOfEasyTask() {
  const std::vector<Difficulty> all = Difficulties();
  const auto easy = std::ranges::find(all, 0, &Difficulty::difficulty);
  // The easy task is the one of difficulty 0, and its upper star count is used; without such a
  // task the answer is 0.
  return easy == all.end() ? 0 : easy->maxCountStar;
}

template <class Runner>
void StarRace<Runner>::InitRace() {
  // The searches and loops over `players` dereference the entries unchecked, so null ones have to
  // go first.
  std::erase(players, nullptr);
  _random = RandomSource(static_cast<uint64_t>(_sid));
  Robots().Init();
}

template <class Runner>
void StarRace<Runner>::CreatePlayers(const std::vector<PlayerData>& opponents) {
  const profile::InternetUserData& user = Player().InternetUserData();
  // The old field is dropped first, and the real player is then added ahead of the opponents,
  // which GetPlacePlayer relies on for ties.
  players.clear();
  CreatePlayer({user.userName, user.userId, user.region, user.avatarName}, true);
  for (const PlayerData& opponent : opponents) CreatePlayer(opponent, false);
}

template <class Runner>
void StarRace<Runner>::CreatePlayer(const PlayerData& identity, bool isReal) {
  Runner& player = *players.emplace_back(std::make_shared<Runner>());
  player.userName = identity.name;
  player.userId = identity.player_uid;
  player.region = identity.region;
  player.isReal = isReal;
  // Decided at compile time: the archers' runner has this field and the knights' one does not, so
  // for knights the portrait is dropped.
  if constexpr (requires { player.personName; }) player.personName = identity.avatar;
}

template <class Runner>
RobotPlan StarRace<Runner>::PlanRobots(int timeStage) const {
  const int min = GetMinCountStarForTask();
  // Without task settings `min` is 0, and the check avoids dividing by it. A target of 100 with a
  // minimum of 15 gives 6 steps, rounded down.
  return {.minCountStep = min == 0 ? 0 : countScoreToWinStage / min,
          .minCountScores = min,
          .maxCountScores = GetMaxCountStarForTask(),
          .countScoresToWinStage = countScoreToWinStage,
          .timeStage = static_cast<float>(timeStage)};
}

template <class Runner>
void StarRace<Runner>::StartStageClock() {
  // Kept in `_sid` so that InitRace can start the same random sequence again. `remainingTime` is
  // not touched here, so the caller has to set it.
  _sid = Random::Range(kMinSeed, kSeedLimit);
  _random = RandomSource(static_cast<uint64_t>(_sid));
  stageTime = 0;
}

// The robots get the whole of an absence, even past the tournament's end.
template <class Runner>
void StarRace<Runner>::RunStageClock(double deltaTime) {
  // With 10 seconds left and an absence of 60, this falls to -50 while `stageTime` grows by the
  // full 60. Points scored during the robots' update thus already find the time used up, and the
  // negative value is raised to 0 afterwards.
  remainingTime -= deltaTime;
  stageTime += deltaTime;
  Robots().UpdateTime(deltaTime, stageTime);
  remainingTime = std::max(remainingTime, 0.0);
}

template <class Runner>
void StarRace<Runner>::ClearField() {
  // The players go first because clearing the robots also saves, and that save then has both lists
  // empty.
  players.clear();
  Robots().Clear();
}

// The member definitions are in this source file, so a further runner type needs its own line here
// or its users will not link.
template class StarRace<Knights::KnightsTournamentPlayer>;
template class StarRace<ArchersTournamentPlayer>;

}  // namespace game::tournaments
