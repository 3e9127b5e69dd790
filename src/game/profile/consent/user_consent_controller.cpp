/*
 * Ties the consent module together: it owns the texts and both consents, and the dialog and the
 * consents reach it through Instance. Init prepares this shared state and runs the first check;
 * the dialog runs another when it closes.
 */
#include "game/profile/consent/user_consent_controller.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/shell/helpers/common_functions.h"

namespace game::profile {

REGISTER_CLASS(UserConsentController);

void UserConsentController::Describe(Fields<UserConsentController>& fields) {
  fields.Required("_dialogLayer", &UserConsentController::_dialogLayer);
  fields.Optional("_debugMode", &UserConsentController::_debugMode);
  fields.Optional("_checkGdpr", &UserConsentController::_checkGdpr);
}

Ref<UserConsentController> UserConsentController::Instance() {
  return PerRun<Ref<UserConsentController>>();
}

void UserConsentController::OpenPrivacyPolicyPage() {
  shell::CommonFunctions::OpenPrivacyPolicy();
}

void UserConsentController::Init() {
  Node().SetName("UserConsent");
  _texts.emplace();
  // The texts and this registration must precede the check, which may open a dialog that reads
  // both. The debug reset must precede it too, or an old answer would suppress the question.
  PerRun<Ref<UserConsentController>>() = this;
  if (_debugMode) GdprConsent::SetStateGdprConsent(StateGdprConsent::NotRequested);
  CheckConsent();
  Scene::Current().KeepAcrossLoads(Node());
}

void UserConsentController::CheckConsent() {
  // GDPR goes first, so that the tracking request already sees whether its dialog is open.
  _gdprConsent.RequestIfNeed();
  _appTrackingConsent.RequestIfNeed(false);
}

void UserConsentController::AppTrackingTransparencyResponse(const std::string& value) {
  LogInfo("[UserConsentController]=AppTrackingTransparencyResponse {}", value);
  _appTrackingConsent.AppTrackingTransparencyResponse(value);
}

}  // namespace game::profile
