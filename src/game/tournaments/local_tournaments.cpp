/*
 * Passes the game's events on to the three tournaments and finds them simulated opponents. Events
 * go just to the tournaments that use them: stars and names to knights and archers, portraits to
 * archers and jumping. For opponents, the roster's text is parsed into players, a shortfall is
 * filled with made-up ones, and the result goes to one of two callbacks. The three tournament
 * pointers are used without a null check, so they have to stay set.
 */
#include "game/tournaments/local_tournaments.h"

#include <array>
#include <set>

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/tournaments/roster/fake_users_info.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::tournaments {
namespace {

// For the opponents that have to be made up.
constexpr int kIdLimit = 999'999;
constexpr int kMaxIdDraws = 100;
constexpr int kMinNameNumber = 500;
constexpr int kNameNumberLimit = 10'000;
constexpr std::array kRegions{"ae", "al", "am", "ar", "at", "au", "az", "be", "bg"};

std::string GetRandomUserName() {
  // Range leaves out its upper bound, so the numbers run from 500 to 9999. The draw of a region
  // relies on the same rule to stay inside the array.
  return fmt::format("Player {0}", Random::Range(kMinNameNumber, kNameNumberLimit));
}

std::string GetRandomRegion() {
  return kRegions.at(Random::Range(0, static_cast<int>(kRegions.size())));
}

void Assert(std::string_view message) {
  shell::Log::Assert("[LocalTournaments] {}", message);
}

// The log gets the method's name alone; the reason itself goes to the caller.
void Refuse(const Callback<ErrorInfo>& onFailed, std::string message) {
  Assert("(GetRandomUserInfos)");
  onFailed({std::move(message)});
}

}  // namespace

void LocalTournaments::Describe(Fields<LocalTournaments>& fields) {
  fields.Optional("knightsTournament", &LocalTournaments::knightsTournament);
  fields.Optional("archersTournament", &LocalTournaments::archersTournament);
  fields.Optional("jumpingContestTournament", &LocalTournaments::jumpingContestTournament);
}

void LocalTournaments::Init() {
  knightsTournament->Init();
  archersTournament->Init();
  jumpingContestTournament->Init();
}

void LocalTournaments::UpdateTime(double deltaTime) {
  knightsTournament->UpdateTime(deltaTime);
  archersTournament->UpdateTime(deltaTime);
  jumpingContestTournament->UpdateTime(deltaTime);
}

void LocalTournaments::OnCompleteTask(int countStar) {
  knightsTournament->OnCompleteTask(countStar);
  archersTournament->OnCompleteTask(countStar);
}

void LocalTournaments::OnSellItem(int countStar) {
  knightsTournament->OnSellItem(countStar);
  archersTournament->OnSellItem(countStar);
}

void LocalTournaments::OnCollectedStar(int countStar) {
  knightsTournament->OnCollectedStar(countStar);
  archersTournament->OnCollectedStar(countStar);
}

void LocalTournaments::OnChangeUserName(const std::string& userName) {
  knightsTournament->OnChangeUserName(userName);
  archersTournament->OnChangeUserName(userName);
}

void LocalTournaments::OnChangeUserAvatar(const std::string& userAvatar) {
  // The knights are left out because their runners have no portrait.
  archersTournament->OnChangeUserAvatar(userAvatar);
  jumpingContestTournament->OnChangeUserAvatar(userAvatar);
}

// ---- Opponents

void LocalTournaments::GetRandomUserInfos(int needCount, Callback<std::vector<PlayerData>> onSuccessfully,
                                          Callback<ErrorInfo> onFailed) {
  const profile::InternetUserData& user = Player().InternetUserData();
  // Turns down a request made from inside the roster call of another. This and the next check log
  // an assertion, whereas being offline is an ordinary failure and is reported without one.
  if (_waitAnswerAfterCreateUsers) return Refuse(onFailed, "wait Answer After Create Users");
  if (user.userName.empty()) return Refuse(onFailed, "invalid main user data");
  // Nothing is sent, but a tournament is presented as being played online.
  if (!platform::Get().host.IsNetworkReachable()) return onFailed({"network not reachable"});

  std::string answer;
  _waitAnswerAfterCreateUsers = true;
  // The lambda writes to a local variable, and the text is parsed right below, so the roster has
  // to answer before this call returns.
  FakeUsersInfo::GetUsersInfo(needCount, Unowned([&answer](std::string text) { answer = std::move(text); }),
                              {user.userId});
  // Lowered before either callback is called, so a callback may ask for opponents again.
  _waitAnswerAfterCreateUsers = false;
  shell::Log::Message("[LocalTournaments] {}", answer);

  std::vector<PlayerData> opponents = ParseUsersData(answer);
  if (opponents.empty()) return Refuse(onFailed, "error parse");
  // Asked for 9 and given 7, this makes up 2. Given more than 9, it leaves the list as it is,
  // without cutting it.
  if (const int missing = needCount - static_cast<int>(opponents.size()); missing > 0) {
    Assert("Assert!");
    AddRandomUserInfos(missing, opponents);
  }
  onSuccessfully(std::move(opponents));
}

std::vector<PlayerData> LocalTournaments::ParseUsersData(std::string_view data) {
  std::vector<PlayerData> players;
  // Each piece is a document of its own, so a bad one costs a single opponent and the others are
  // kept.
  for (const std::string& piece : Split(data, '|')) {
    try {
      if (PlayerData player; ReadDocument(piece, player)) players.push_back(std::move(player));
    } catch (const DataError&) {
      // One opponent fewer, who is then made up.
    }
  }
  return players;
}

void LocalTournaments::AddRandomUserInfos(int addCount, std::vector<PlayerData>& existingList) {
  std::set<std::string> usedIds;
  // Starting from the ids already in the list keeps made-up opponents apart from them; points are
  // credited by id, and a shared one would send them to the first match.
  for (const PlayerData& player : existingList) usedIds.insert(player.player_uid);
  for (int added = 0; added < addCount; ++added) {
    std::string id;
    for (int draw = 0; draw < kMaxIdDraws; ++draw) {
      id = std::to_string(Random::Range(1, kIdLimit));
      // `second` is false when the id was taken already. After 100 clashes in a row the last draw
      // is kept as it is, so that the loop ends.
      if (usedIds.insert(id).second) break;
    }
    existingList.push_back({GetRandomUserName(), id, GetRandomRegion(), ""});
  }
}

}  // namespace game::tournaments
