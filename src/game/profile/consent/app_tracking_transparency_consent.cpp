/*
 * Stores whether the system's tracking prompt was answered and carries that answer over to the
 * GDPR consent. Requests only leave a line in the log.
 */
#include "game/profile/consent/app_tracking_transparency_consent.h"

#include "game/profile/consent/stored_consent.h"
#include "game/profile/consent/user_consent_controller.h"
#include "game/shell/log.h"

namespace game::profile {
namespace {

constexpr std::string_view kKey = "apptracking_consent";
constexpr std::string_view kAuthorized = "ATTrackingManagerAuthorizationStatusAuthorized";

}  // namespace

StateAppTrackingTransparency AppTrackingTransparencyConsent::GetAppTrackingTransparency() {
  return StoredConsent::Read<StateAppTrackingTransparency>(kKey);
}

void AppTrackingTransparencyConsent::SetAppTrackingTransparency(StateAppTrackingTransparency state) {
  StoredConsent::Write(kKey, state);
}

void AppTrackingTransparencyConsent::RequestIfNeed(bool force) {
  // Step 1 means that another consent is still awaited, step 2 that the way is free. With force
  // the controller is not asked at all.
  const bool isFree = force || !UserConsentController::Instance()->IsAwaiting();
  shell::Log::Message("[AppTrackingTransparencyConsent]=RequestIfNeed step {}", isFree ? 2 : 1);
}

void AppTrackingTransparencyConsent::AppTrackingTransparencyResponse(std::string_view value) {
  SetAppTrackingTransparency(StateAppTrackingTransparency::WasRequested);
  if (!GdprConsent::CheckCountryInListGdpr()) return;
  // Only the exact authorized status counts as consent; any other value, even an empty one, is
  // stored as a refusal.
  GdprConsent::SetStateGdprConsent(value == kAuthorized ? StateGdprConsent::Consent : StateGdprConsent::Refusal);
}

}  // namespace game::profile
