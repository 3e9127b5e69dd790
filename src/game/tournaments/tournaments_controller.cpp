/*
 * Joins the saved tournaments document to the rest of the game. Stars, time and profile changes
 * come in here and are passed to localTournaments, which does the actual work, while the base
 * class is given the key and the fields for saving. Start subscribes to the profile's events, so
 * changes of name or avatar reach the tournaments only after it has run.
 */
#include "game/tournaments/tournaments_controller.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"

namespace game::tournaments {

void TournamentsController::Describe(Fields<TournamentsController>& fields) {
  // The base document's fields are described along with the tournaments, so both belong to the
  // same saved document.
  fields.Base<TimedDocument>();
  fields.Optional("localTournaments", &TournamentsController::localTournaments);
}

Ref<TournamentsController> TournamentsController::Instance() {
  return InstanceOf<TournamentsController>();
}

std::unique_ptr<TournamentsController> TournamentsController::Load() {
  return LoadDocument<TournamentsController>();
}

TournamentsController::TournamentsController()
    : ActivityDocument(
          {.key = "tournaments", .reportName = "tournament", .fields = FieldsOf<TournamentsController>()}) {}

// The tournaments are initialised before the base document; keep this order when adding steps.
void TournamentsController::Init() {
  localTournaments.Init();
  ActivityDocument::Init();
}

void TournamentsController::Start() {
  // The handlers get no value from these events, so each reads the current name or avatar from the
  // profile when it runs.
  Player().InternetUserData().OnChangeUserName.Add({this, &TournamentsController::OnChangeUserName});
  Player().InternetUserData().OnChangeUserAvatar.Add({this, &TournamentsController::OnChangeUserAvatar});
}

// Both flags are ignored: time that passed before a load or a return of focus is counted like that
// of an ordinary frame.
void TournamentsController::UpdateTime(double deltaTime, bool /*afterLoadGame*/, bool /*afterFocus*/) {
  localTournaments.UpdateTime(deltaTime);
}

// Screen changes go to the application's activities controller and not to the tournaments held
// here.
void TournamentsController::OnEnableMainScreen() {
  App().ActivitiesController().OnEnableMainScreen();
}

void TournamentsController::OnEnableGameScreen() {
  App().ActivitiesController().OnEnableGameScreen();
}

// Zero and negative counts stop here, as in the two methods below, so the tournaments receive only
// positive amounts. The three sources stay separate calls because a tournament may treat them
// differently.
void TournamentsController::OnCompleteTask(int countStar) {
  if (countStar > 0) localTournaments.OnCompleteTask(countStar);
}

void TournamentsController::OnSellItem(int countStar) {
  if (countStar > 0) localTournaments.OnSellItem(countStar);
}

void TournamentsController::OnCollectedStar(int countStar) {
  if (countStar > 0) localTournaments.OnCollectedStar(countStar);
}

void TournamentsController::OnChangeUserName() {
  localTournaments.OnChangeUserName(Player().InternetUserData().userName);
}

void TournamentsController::OnChangeUserAvatar() {
  localTournaments.OnChangeUserAvatar(Player().InternetUserData().avatarName);
}

}  // namespace game::tournaments
