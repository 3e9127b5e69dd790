/*
 * Holds the behaviour that the kinds of tournament share: the level gate, the clock, the call for
 * the dialog and the drawing of opponents. When CountDown reaches zero it goes through
 * SetNeedForceOpenDialog, which saves the flag and then tells the listeners.
 */
#include "game/tournaments/tournament.h"

#include "engine/core/fields.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::tournaments {
namespace {

constexpr int kFirstLevel = 218;

}  // namespace

void PlayerData::Describe(Fields<PlayerData>& fields) {
  fields.Optional("name", &PlayerData::name);
  fields.Optional("player_uid", &PlayerData::player_uid);
  fields.Optional("region", &PlayerData::region);
  fields.Optional("avatar", &PlayerData::avatar);
}

void SaveTournaments() {
  TournamentsController::Instance()->Save(true);
}

bool Tournament::IsAvailable() const {
  // The bound is inclusive: level 218 is enough, 217 is not.
  return Player().GetUserLevel() >= kFirstLevel;
}

void Tournament::TryToActivateTournament() {
  if (IsDisabled()) StartEnableMode();
}

// The save is requested before the event is raised. Clearing the flag is saved too but raises
// nothing, while setting it again raises the event again.
void Tournament::SetNeedForceOpenDialog(bool value) {
  needForceOpenDialog = value;
  SaveTournaments();
  if (value) OnNeedForceOpenDialog.Raise();
}

void Tournament::CountDown(double deltaTime) {
  // A clock that has already stopped leaves here, so the dialog is called for once per run. With
  // 0.5 left and a step of 2, the time is set to 0 and not left at -1.5.
  if (remainingTime <= 0) return;
  remainingTime -= deltaTime;
  if (remainingTime > 0) return;
  remainingTime = 0;
  SetNeedForceOpenDialog(true);
}

std::vector<PlayerData> Tournament::DrawOpponents(int count, const Callback<ErrorInfo>& onFailed) {
  // The answer comes inside the call.
  std::vector<PlayerData> opponents;
  TournamentsController::Instance()->localTournaments.GetRandomUserInfos(
      count, Unowned([&opponents](std::vector<PlayerData> drawn) { opponents = std::move(drawn); }),
      Unowned([onFailed](const ErrorInfo&) { onFailed({"error"}); }));
  return opponents;
}

void Tournament::Assert(std::string_view message) const {
  shell::Log::Assert("[{}] {}", _logName, message);
}

}  // namespace game::tournaments
