/*
 * Signs in through the platform's game services; the silent and the interactive way differ only in
 * the mode they pass to `SignIn`. Success completes the login at once, and the next `Update`
 * starts reading the snapshot. Until a safe id is set, the account's own id stands in for it.
 */
#include "game/profile/sign_in/google_play_games_provider.h"

#include "game/profile/sign_in/authorization_manager.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/google_play_games_save.h"
#include "platform/services.h"

namespace game::profile {

using SignInMode = platform::GameServices::SignInMode;

bool GooglePlayGamesProvider::IsLogged() const {
  return platform::Get().gameServices.IsSignedIn();
}

void GooglePlayGamesProvider::Login(Action onComplete, Action onFailed) {
  SignIn(SignInMode::Silent, std::move(onComplete), std::move(onFailed));
}

void GooglePlayGamesProvider::LoginForce(Action onComplete, Action onFailed) {
  SignIn(SignInMode::Interactive, std::move(onComplete), std::move(onFailed));
}

void GooglePlayGamesProvider::SignIn(SignInMode mode, Action onComplete, Action onFailed) {
  // One pair of callbacks is kept, so a new sign-in replaces those of one still waiting. They must
  // be set before the request, whose answer uses them.
  _loginSuccess = std::move(onComplete);
  _loginFailed = std::move(onFailed);
  platform::Get().gameServices.SignIn(mode, {this, &GooglePlayGamesProvider::ProcessAuthentication});
}

void GooglePlayGamesProvider::ProcessAuthentication(platform::SignInStatus status) {
  // The member is emptied before the call, so the callback runs once at most and may itself start
  // a new sign-in without losing the callbacks that it sets.
  if (status != platform::SignInStatus::Success) return std::exchange(_loginFailed, {})();
  OnAuthorizationCompleted();
  _needTryLoadCloudSave = true;
}

void GooglePlayGamesProvider::OnAuthorizationCompleted() {
  // Empty on the second call, so the caller is not told twice, while `_OnLogin` below is raised
  // both times.
  std::exchange(_loginSuccess, {})();
  App().AuthorizationManager()._OnLogin();
}

void GooglePlayGamesProvider::Update() {
  // The flag is cleared as it is read, so one sign-in leads to one load, not one per update.
  if (std::exchange(_needTryLoadCloudSave, false)) shell::GooglePlayGamesSave::TryLoadSaveInfo();
}

std::string GooglePlayGamesProvider::GetUserId() const {
  const std::string accountId = platform::Get().gameServices.UserId();
  shell::Log::Message("{}{}", _safeUserId.empty() ? "Goggle user id:" : "Goggle safe user id:", accountId);
  // With account id "a1" and safe id "b7" the answer is "b7"; with no safe id it is "a1".
  return _safeUserId.empty() ? accountId : _safeUserId;
}

std::string GooglePlayGamesProvider::GetUserName() const {
  std::string name = platform::Get().gameServices.UserName();
  shell::Log::Message("Goggle user name:{}", name);
  return name;
}

}  // namespace game::profile
