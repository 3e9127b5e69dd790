#pragma once

#include "game/tournaments/archers/archers_tournament.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/tournaments/knights/knights_tournament.h"

namespace game::tournaments {

// Holds the three tournaments, passes time, stars and changes of identity on to them, and finds them opponents. They
// are local in that every opponent is simulated here.
class LocalTournaments {
 public:
  static void Describe(Fields<LocalTournaments>& fields);
  static bool IsEnable() { return true; }

  std::shared_ptr<KnightsTournament> knightsTournament = std::make_shared<KnightsTournament>();
  std::shared_ptr<ArchersTournament> archersTournament = std::make_shared<ArchersTournament>();
  std::shared_ptr<JumpingContestTournament> jumpingContestTournament = std::make_shared<JumpingContestTournament>();

  void Init();
  void UpdateTime(double deltaTime);
  void OnCompleteTask(int countStar);
  void OnSellItem(int countStar);
  void OnCollectedStar(int countStar);
  void OnChangeUserName(const std::string& userName);
  void OnChangeUserAvatar(const std::string& userAvatar);

  // Calls one of the two before it returns. What the roster is short of is made up, unless it gives nobody at all.
  void GetRandomUserInfos(int needCount, Callback<std::vector<PlayerData>> onSuccessfully,
                          Callback<ErrorInfo> onFailed);
  static std::vector<PlayerData> ParseUsersData(std::string_view data);
  static void AddRandomUserInfos(int addCount, std::vector<PlayerData>& existingList);

 private:
  bool _waitAnswerAfterCreateUsers = false;
};

}  // namespace game::tournaments
