#pragma once

#include "game/prelude.h"

namespace game::tournaments {

// One runner of a race for stars. The `last` values are those that the dialog has shown, and from which it animates.
class RacePlayer : public Object {
 public:
  std::string userName;
  std::string userId;
  bool isReal = false;
  std::string region;
  // The dialog has shown the runner leave the start, and cross the line.
  bool wasStarted = false;
  bool wasFinished = false;
  // The order of reaching the target, from 1; 0 until then.
  int currentPrizePlace = 0;
  int lastPrizePlace = 0;
  int currentScore = 0;
  int lastScore = 0;

  Event<> OnChangeScore;
  Event<> OnChangePrizePlace;

  int GetScore(bool byCurrentValue) const { return byCurrentValue ? currentScore : lastScore; }
  int GetPrizePlace(bool byCurrentValue) const { return byCurrentValue ? currentPrizePlace : lastPrizePlace; }

  void AddScores(int count);
  void SetCurrentPrizePlace(int value);
  void SynchronizeValue();
  void SetUserName(std::string value);
  void SetWasStarted(bool value);
  void SetWasFinished(bool value);
};

namespace Knights {

class KnightsTournamentPlayer : public RacePlayer {
 public:
  static void Describe(Fields<KnightsTournamentPlayer>& fields);
};

}  // namespace Knights

// A duellist, who also has a portrait.
class ArchersTournamentPlayer : public RacePlayer {
 public:
  static void Describe(Fields<ArchersTournamentPlayer>& fields);

  std::string personName;

  const std::string& GetAvatarName() const { return personName; }
  void SetAvatarName(std::string value);
};

}  // namespace game::tournaments
