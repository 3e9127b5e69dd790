#pragma once

#include "game/prelude.h"
#include "game/profile/sign_in/i_authorization_providers.h"

namespace game::profile {

// Signs the player in, and gives the rest of the game its one user id. The providers last for the whole process: the
// first manager registers them and starts the silent sign-in, and every later one finds them as they are.
class AuthorizationManager : public Object {
 public:
  AuthorizationManager();

  Event<> OnLogin;
  Event<> OnLogout;

  void OnUpdate();

  // The first is silent; the second may ask the player. After `onComplete` the account's cloud save is fetched.
  void Login(TypeAuthorizationProvider type, Action onComplete = {}, Action onFailed = {});
  void LoginForce(TypeAuthorizationProvider type, Action onComplete = {}, Action onFailed = {});
  // Also deletes the server's copy of the game.
  void Logout(TypeAuthorizationProvider type);
  void LogoutAll();

  bool IsSupportedByType(TypeAuthorizationProvider type) const;
  bool CheckLoggedByType(TypeAuthorizationProvider type) const;
  Ref<IAuthorizationProviders> GetProviderByType(TypeAuthorizationProvider type) const;

  // The account's id; while nobody is signed in, the one that analytics gave this installation; before that, empty.
  std::string GetUserId() const;
  std::string GetUserName() const;

  // For the providers: a sign-in has completed.
  void _OnLogin();
};

}  // namespace game::profile
