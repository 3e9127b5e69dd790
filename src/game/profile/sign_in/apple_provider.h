#pragma once

#include "game/profile/sign_in/i_authorization_providers.h"
#include "platform/apple_sign_in.h"

namespace game::profile {

// Sign in with Apple, which remembers its user in the preferences. No platform that the game ships on has the service,
// so this provider is never registered.
class AppleProvider final : public IAuthorizationProviders {
 public:
  static bool IsSupported() { return false; }

  // Without a service, signing in does nothing and calls nothing.
  explicit AppleProvider(std::unique_ptr<platform::AppleSignIn> service);

  TypeAuthorizationProvider GetTypeProvider() const override { return TypeAuthorizationProvider::Apple; }
  bool IsLogged() const override { return _appleAuthManager && !GetUserId().empty(); }

  void Login(Action onComplete, Action onFailed) override;
  void LoginForce(Action onComplete, Action onFailed) override { Login(onComplete, onFailed); }
  void Logout() override;

  std::string GetUserId() const override;
  std::string GetSafeUserId() const { return GetUserId(); }
  void SetSafeUserId(std::string /*userId*/) override {}
  std::string GetUserName() const override { return {}; }

  void Update() override;

 private:
  void CheckStoredUser(Action onComplete, Action onFailed);
  void SignInWithApple(Action onComplete, Action onFailed);
  // Stores the user of a sign-in that worked, and logs one that did not after `failure`.
  bool Accept(const platform::AppleSignIn::Result& result, std::string_view failure);
  void SetUserId(const std::string& userId);

  std::unique_ptr<platform::AppleSignIn> _appleAuthManager;
};

}  // namespace game::profile
