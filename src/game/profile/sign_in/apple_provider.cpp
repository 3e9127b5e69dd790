/*
 * Signs a user in through Apple's service and keeps the id in the preferences, where the presence
 * of the key picks the path. Without it, `Login` tries a quick login; with it, the service is
 * asked about the stored user, and a full sign-in may follow. Both kinds of sign-in end in
 * `Accept`, which stores the id before the caller hears of success.
 */
#include "game/profile/sign_in/apple_provider.h"

#include "engine/core/log.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/shell/main_controller.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game::profile {
namespace {

using platform::AppleSignIn;

constexpr std::string_view kAppleUserIdKey = "AppleUserId";

}  // namespace

AppleProvider::AppleProvider(std::unique_ptr<AppleSignIn> service) : _appleAuthManager(std::move(service)) {
  if (!_appleAuthManager) return;
  // Goes through the manager because its `Logout`, for a registered provider, also removes the
  // cloud save and raises `OnLogout`; the provider's own only deletes the key.
  _appleAuthManager->SetCredentialsRevokedCallback(
      [] { App().AuthorizationManager().Logout(TypeAuthorizationProvider::Apple); });
}

void AppleProvider::Login(Action onComplete, Action onFailed) {
  if (!_appleAuthManager) return;
  if (platform::Get().preferences.HasKey(kAppleUserIdKey)) return CheckStoredUser(onComplete, onFailed);
  const auto onDone = [=, this](const AppleSignIn::Result& result) {
    Accept(result, "Quick Login Failed") ? onComplete() : onFailed();
  };
  _appleAuthManager->QuickLogin({this, onDone});
}

void AppleProvider::CheckStoredUser(Action onComplete, Action onFailed) {
  const auto onAnswer = [=, this](AppleSignIn::CredentialState state) {
    if (state == AppleSignIn::CredentialState::Authorized) return onComplete();
    if (state == AppleSignIn::CredentialState::Transferred) return;
    // The stored user no longer holds here. Deleting the key before the new attempt means that a
    // failed sign-in leaves nobody logged in.
    Logout();
    SignInWithApple(onComplete, onFailed);
  };
  _appleAuthManager->GetCredentialState(GetUserId(), {this, onAnswer});
}

void AppleProvider::SignInWithApple(Action onComplete, Action onFailed) {
  const auto onDone = [=, this](const AppleSignIn::Result& result) {
    if (!Accept(result, "Sign in with Apple failed")) return onFailed();
    // `Accept` has stored the id by now, so listeners to the login can read it. They hear of it
    // before the caller's `onComplete`.
    App().AuthorizationManager()._OnLogin();
    onComplete();
  };
  _appleAuthManager->Login({this, onDone});
}

bool AppleProvider::Accept(const AppleSignIn::Result& result, std::string_view failure) {
  // The id alone decides: a result without one is a failure, whatever its error fields hold, and
  // an id stored earlier is left as it was.
  if (result.userId.empty()) {
    LogInfo("[AppleProvider] {} {} {}", failure, result.errorCode, result.error);
    return false;
  }
  SetUserId(result.userId);
  return true;
}

void AppleProvider::Logout() {
  if (_appleAuthManager) platform::Get().preferences.DeleteKey(kAppleUserIdKey);
}

std::string AppleProvider::GetUserId() const {
  return platform::Get().preferences.GetString(kAppleUserIdKey);
}

void AppleProvider::SetUserId(const std::string& userId) {
  LogInfo("[AppleProvider] Set user id {}", userId);
  platform::Get().preferences.SetString(kAppleUserIdKey, userId);
  platform::Get().preferences.Flush();
}

void AppleProvider::Update() {
  if (_appleAuthManager) _appleAuthManager->Update();
}

}  // namespace game::profile
