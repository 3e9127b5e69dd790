#pragma once

#include "engine/core/fields.h"
#include "game/profile/documents/activity_document.h"
#include "game/tournaments/archers/archers_tournament.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/tournaments/knights/knights_tournament.h"

namespace game::tournaments {

// Placeholder: answers as when nothing is running.
struct LocalTournaments {
  std::shared_ptr<KnightsTournament> knightsTournament = std::make_shared<KnightsTournament>();
  std::shared_ptr<ArchersTournament> archersTournament = std::make_shared<ArchersTournament>();
  std::shared_ptr<JumpingContestTournament> jumpingContestTournament = std::make_shared<JumpingContestTournament>();
};

// Owns and saves the three tournaments.
// Placeholder: answers as when nothing is running.
class TournamentsController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<TournamentsController>& fields) { fields.Base<TimedDocument>(); }
  static Ref<TournamentsController> Instance() { return InstanceOf<TournamentsController>(); }
  static std::unique_ptr<TournamentsController> Load() { return LoadDocument<TournamentsController>(); }

  TournamentsController()
      : ActivityDocument(
            {.key = "tournaments", .reportName = "tournament", .fields = FieldsOf<TournamentsController>()}) {}

  LocalTournaments localTournaments;

  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) override {}
  void OnEnableMainScreen() {}
  void OnEnableGameScreen() {}
  void OnCompleteTask(int /*countStar*/) {}
  void OnSellItem(int /*countStar*/) {}
  void OnCollectedStar(int /*countStar*/) {}
};

}  // namespace game::tournaments
