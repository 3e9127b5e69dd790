/*
 * Passes sign-in requests to the provider of the given type, and works out which user id the game
 * goes by. The providers live in per-run storage outside the manager, so a manager can be replaced
 * without losing them. When a sign-in works, the provider calls the wrapped `onComplete`, which
 * also starts the cloud load, and reports through `_OnLogin`, which tells the listeners and
 * analytics.
 */
#include "game/profile/sign_in/authorization_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/sign_in/google_play_games_provider.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/cloud_save_controller.h"

namespace game::profile {
namespace {

struct AuthorizationManagerIndestructibleData {
  std::vector<std::unique_ptr<IAuthorizationProviders>> _authorizationProviders;
};

auto& Providers() {
  return PerRun<AuthorizationManagerIndestructibleData>()._authorizationProviders;
}

// The order of registration decides between several signed-in providers. The result is null when
// nobody is signed in.
Ref<IAuthorizationProviders> FirstLogged() {
  const auto found = std::ranges::find_if(Providers(), &IAuthorizationProviders::IsLogged);
  return found != Providers().end() ? found->get() : nullptr;
}

// Owned by nobody, since both the manager and the caller may be gone when the answer comes.
Action ThenLoadCloudSave(Action onComplete) {
  // The caller's action runs before the load starts. `App()` is asked only when the answer comes,
  // so the load goes to the controller of that moment, not to one captured at the request.
  return Unowned([onComplete] {
    onComplete();
    App().CloudSaveController().ForceLoadSave();
  });
}

}  // namespace

AuthorizationManager::AuthorizationManager() {
  // A filled list means that an earlier manager did this work, so neither a second provider nor
  // another silent sign-in is started.
  if (!Providers().empty()) return;
  Providers().push_back(std::make_unique<GooglePlayGamesProvider>());
  // The provider must be in the list first: `Login` looks it up there, and would take the failure
  // path without it.
  Login(TypeAuthorizationProvider::GooglePlayGames);
}

void AuthorizationManager::OnUpdate() {
  for (const auto& provider : Providers()) provider->Update();
}

void AuthorizationManager::Login(TypeAuthorizationProvider type, Action onComplete, Action onFailed) {
  const Ref<IAuthorizationProviders> provider = GetProviderByType(type);
  // For a type with no provider, `onFailed` runs before this method returns.
  provider ? provider->Login(ThenLoadCloudSave(onComplete), onFailed) : onFailed();
}

void AuthorizationManager::LoginForce(TypeAuthorizationProvider type, Action onComplete, Action onFailed) {
  const Ref<IAuthorizationProviders> provider = GetProviderByType(type);
  provider ? provider->LoginForce(ThenLoadCloudSave(onComplete), onFailed) : onFailed();
}

void AuthorizationManager::Logout(TypeAuthorizationProvider type) {
  const Ref<IAuthorizationProviders> provider = GetProviderByType(type);
  if (!provider) return;
  // Removed while the provider still has its user, since `Logout` may drop the id.
  App().CloudSaveController().Remove();
  provider->Logout();
  OnLogout.Raise();
}

void AuthorizationManager::LogoutAll() {
  // Unlike `Logout`, this leaves the cloud save in place and raises no event.
  for (const auto& provider : Providers()) provider->Logout();
}

bool AuthorizationManager::IsSupportedByType(TypeAuthorizationProvider type) const {
  return type == TypeAuthorizationProvider::GooglePlayGames && GooglePlayGamesProvider::IsSupported() &&
         GetProviderByType(type);
}

bool AuthorizationManager::CheckLoggedByType(TypeAuthorizationProvider type) const {
  const Ref<IAuthorizationProviders> provider = GetProviderByType(type);
  return provider && provider->IsLogged();
}

Ref<IAuthorizationProviders> AuthorizationManager::GetProviderByType(TypeAuthorizationProvider type) const {
  const auto found = std::ranges::find(Providers(), type, &IAuthorizationProviders::GetTypeProvider);
  return found != Providers().end() ? found->get() : nullptr;
}

std::string AuthorizationManager::GetUserId() const {
  // A signed-in provider has the last word: even an empty id from it is returned, with no turn to
  // analytics.
  if (const Ref<IAuthorizationProviders> provider = FirstLogged()) return provider->GetUserId();
  std::string userId = Analytics().GetUserId();
  if (!userId.empty()) LogInfo("[AuthorizationManager] DevToDev user id [{}]", userId);
  return userId;
}

std::string AuthorizationManager::GetUserName() const {
  const Ref<IAuthorizationProviders> provider = FirstLogged();
  return provider ? provider->GetUserName() : "";
}

void AuthorizationManager::_OnLogin() {
  OnLogin.Raise();
  // Reads the id anew at each report, so a provider that reports again under another id updates
  // the property.
  Analytics().SetCustomProperty("user id", GetUserId());
}

}  // namespace game::profile
