#pragma once

#include "game/prelude.h"

namespace game::profile {

NAMED_ENUM(TypeAuthorizationProvider, EditMode = 0, Apple = 2, GooglePlayGames = 3);

// One kind of account that the player can sign in with. A sign-in answers in a later frame.
class IAuthorizationProviders : public Object {
 public:
  virtual TypeAuthorizationProvider GetTypeProvider() const = 0;
  virtual bool IsLogged() const = 0;

  // The first is silent; the second may ask the player.
  virtual void Login(Action onComplete, Action onFailed) = 0;
  virtual void LoginForce(Action onComplete, Action onFailed) = 0;
  virtual void Logout() = 0;

  virtual std::string GetUserId() const = 0;
  // The id under which this account first played, which then takes the place of its own.
  virtual void SetSafeUserId(std::string userId) = 0;
  virtual std::string GetUserName() const = 0;

  virtual void Update() = 0;
};

}  // namespace game::profile
