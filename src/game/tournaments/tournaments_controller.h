#pragma once

#include "game/profile/documents/activity_document.h"
#include "game/tournaments/local_tournaments.h"

namespace game::tournaments {

// Owns and saves the three tournaments, and is where the rest of the game reports the stars that count for them.
class TournamentsController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<TournamentsController>& fields);
  static Ref<TournamentsController> Instance();
  static std::unique_ptr<TournamentsController> Load();
  static bool IsEnable() { return true; }

  TournamentsController();

  LocalTournaments localTournaments;

  void Start() override;
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) override;

  void OnEnableMainScreen();
  void OnEnableGameScreen();
  void OnCompleteTask(int countStar);
  void OnSellItem(int countStar);
  void OnCollectedStar(int countStar);

 private:
  void Init() override;
  void OnChangeUserName();
  void OnChangeUserAvatar();
};

}  // namespace game::tournaments
