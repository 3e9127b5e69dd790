#pragma once

#include "game/profile/sign_in/i_authorization_providers.h"
#include "platform/game_services.h"

namespace game::profile {

// Signs in to the platform's game services, and then has the account's snapshot read for the id it first played under.
class GooglePlayGamesProvider final : public IAuthorizationProviders {
 public:
  static bool IsSupported() { return true; }

  TypeAuthorizationProvider GetTypeProvider() const override { return TypeAuthorizationProvider::GooglePlayGames; }
  bool IsLogged() const override;

  void Login(Action onComplete, Action onFailed) override;
  void LoginForce(Action onComplete, Action onFailed) override;
  // The game services know no signing out.
  void Logout() override {}

  std::string GetUserId() const override;
  const std::string& GetSafeUserId() const { return _safeUserId; }
  void SetSafeUserId(std::string userId) override { _safeUserId = std::move(userId); }
  std::string GetUserName() const override;

  void Update() override;
  // After the sign-in, and again once the snapshot has given its id.
  void OnAuthorizationCompleted();

 private:
  void SignIn(platform::GameServices::SignInMode mode, Action onComplete, Action onFailed);
  void ProcessAuthentication(platform::SignInStatus status);

  Action _loginSuccess;
  Action _loginFailed;
  bool _needTryLoadCloudSave = false;
  std::string _safeUserId;
};

}  // namespace game::profile
