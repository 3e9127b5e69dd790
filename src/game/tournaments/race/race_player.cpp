/*
 * Changes a runner's state and calls SaveTournaments after each change. The current values move as
 * points and places come in, and the last ones catch up in SynchronizeValue. Changes of score and
 * prize place also raise an event, while the other setters save without telling anyone.
 */
#include "game/tournaments/race/race_player.h"

#include "engine/core/fields.h"
#include "game/tournaments/tournament.h"

namespace game::tournaments {

void RacePlayer::AddScores(int count) {
  currentScore += count;
  // Listeners run before the save, so whatever they change in the runner is part of it. The sum is
  // not capped here: 15 points on top of 95 give 110 even when the target is 100.
  OnChangeScore.Raise();
  SaveTournaments();
}

void RacePlayer::SetCurrentPrizePlace(int value) {
  currentPrizePlace = value;
  OnChangePrizePlace.Raise();
  SaveTournaments();
}

void RacePlayer::SynchronizeValue() {
  // Score and place are copied together, so the shown pair belongs to one moment. No event is
  // raised, because the current values stay the same.
  lastScore = currentScore;
  lastPrizePlace = currentPrizePlace;
  SaveTournaments();
}

void RacePlayer::SetUserName(std::string value) {
  userName = std::move(value);
  SaveTournaments();
}

void RacePlayer::SetWasStarted(bool value) {
  wasStarted = value;
  SaveTournaments();
}

void RacePlayer::SetWasFinished(bool value) {
  wasFinished = value;
  SaveTournaments();
}

namespace Knights {

// RacePlayer has no Describe of its own, so its fields are listed here and again for the archers.
// A new shared field has to be added to both.
void KnightsTournamentPlayer::Describe(Fields<KnightsTournamentPlayer>& fields) {
  fields.Optional("userName", &KnightsTournamentPlayer::userName);
  fields.Optional("userId", &KnightsTournamentPlayer::userId);
  fields.Optional("isReal", &KnightsTournamentPlayer::isReal);
  fields.Optional("region", &KnightsTournamentPlayer::region);
  fields.Optional("wasStarted", &KnightsTournamentPlayer::wasStarted);
  fields.Optional("wasFinished", &KnightsTournamentPlayer::wasFinished);
  fields.Optional("currentPrizePlace", &KnightsTournamentPlayer::currentPrizePlace);
  fields.Optional("lastPrizePlace", &KnightsTournamentPlayer::lastPrizePlace);
  fields.Optional("currentScore", &KnightsTournamentPlayer::currentScore);
  fields.Optional("lastScore", &KnightsTournamentPlayer::lastScore);
}

}  // namespace Knights

void ArchersTournamentPlayer::Describe(Fields<ArchersTournamentPlayer>& fields) {
  fields.Optional("userName", &ArchersTournamentPlayer::userName);
  fields.Optional("userId", &ArchersTournamentPlayer::userId);
  fields.Optional("isReal", &ArchersTournamentPlayer::isReal);
  fields.Optional("region", &ArchersTournamentPlayer::region);
  fields.Optional("personName", &ArchersTournamentPlayer::personName);
  fields.Optional("wasStarted", &ArchersTournamentPlayer::wasStarted);
  fields.Optional("wasFinished", &ArchersTournamentPlayer::wasFinished);
  fields.Optional("currentPrizePlace", &ArchersTournamentPlayer::currentPrizePlace);
  fields.Optional("lastPrizePlace", &ArchersTournamentPlayer::lastPrizePlace);
  fields.Optional("currentScore", &ArchersTournamentPlayer::currentScore);
  fields.Optional("lastScore", &ArchersTournamentPlayer::lastScore);
}

void ArchersTournamentPlayer::SetAvatarName(std::string value) {
  personName = std::move(value);
  SaveTournaments();
}

}  // namespace game::tournaments
