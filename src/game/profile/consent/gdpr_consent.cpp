/*
 * Decides whether the player must be asked for the GDPR consent, opens the dialog for it and keeps
 * the answer in the preferences. The decision joins the controller's settings, the stored state
 * and the device's country. The controller must be registered before a request is made, since both
 * its settings and the dialog's parent come from it.
 */
#include "game/profile/consent/gdpr_consent.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "game/profile/consent/gdpr_dialog.h"
#include "game/profile/consent/stored_consent.h"
#include "game/profile/consent/user_consent_controller.h"
#include "game/profile/country_code.h"

namespace game::profile {
namespace {

// Misspelled, but that is where the answers are stored.
constexpr std::string_view kKey = "gdrp_consent";

// Lower case, to match what CountryCode::GetCountry returns. An empty country matches none of
// these.
constexpr std::string_view kGdprCountries[] = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi",
                                               "fr", "de", "gr", "hu", "ie", "it", "lv", "lt", "lu",
                                               "mt", "nl", "pl", "ro", "sk", "si", "es", "gb"};

// Completes the name of the dialog's prefab: 1920 by 1080 gives "GDPRHorizontal", while a square
// screen counts as vertical.
std::string GetOrientationScreen() {
  return Screen::Height() < Screen::Width() ? "Horizontal" : "Vertical";
}

}  // namespace

StateGdprConsent GdprConsent::GetStateGdprConsent() {
  return StoredConsent::Read<StateGdprConsent>(kKey);
}

void GdprConsent::SetStateGdprConsent(StateGdprConsent state) {
  StoredConsent::Write(kKey, state);
}

bool GdprConsent::CheckCountryInListGdpr() {
  return std::ranges::count(kGdprCountries, CountryCode::GetCountry()) > 0;
}

bool GdprConsent::CheckNeedRequest() {
  const UserConsentController& controller = *UserConsentController::Instance();
  const StateGdprConsent state = GetStateGdprConsent();
  // WasRequested is no answer: a player in "fr" who was shown the dialog but chose nothing is
  // asked again. Debug mode lifts only the country condition, not the controller's GDPR switch.
  const bool isAnswered = state == StateGdprConsent::Consent || state == StateGdprConsent::Refusal;
  return controller.CheckGdpr() && !isAnswered && (controller.DebugMode() || CheckCountryInListGdpr());
}

void GdprConsent::RequestIfNeed() {
  const UserConsentController& controller = *UserConsentController::Instance();
  if (controller.IsAwaiting() || !CheckNeedRequest()) return;
  const std::string path = "UserConsent/Prefabs/Dialogs/GDPR" + GetOrientationScreen();
  // If no dialog comes of this, the awaiting flag stays false and a later check can try again.
  if (const Ref<GDPRDialog> dialog = Assets::Instantiate<GDPRDialog>(path, controller.DialogLayer())) {
    _isAwaiting = true;
    dialog->Init();
  }
}

}  // namespace game::profile
