#pragma once

#include <string>

#include "engine/core/callback.h"

namespace platform {

// Sign in with Apple. The desktop has no such service. Each request is answered once, from within `Update`.
class AppleSignIn {
 public:
  enum class CredentialState { Authorized, Revoked, NotFound, Transferred, Error };

  // Without a user id, the sign-in failed.
  struct Result {
    std::string userId;
    int errorCode = 0;
    std::string error;
  };

  virtual ~AppleSignIn() = default;

  virtual void SetCredentialsRevokedCallback(engine::Action onRevoked) = 0;
  virtual void GetCredentialState(const std::string& userId, engine::Callback<CredentialState> onAnswer) = 0;
  // With a credential that the device already has.
  virtual void QuickLogin(engine::Callback<const Result&> onDone) = 0;
  // Asks the player, also for their full name and e-mail address.
  virtual void Login(engine::Callback<const Result&> onDone) = 0;
  virtual void Update() = 0;
};

}  // namespace platform
