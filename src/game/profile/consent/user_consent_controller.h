#pragma once

#include "game/prelude.h"
#include "game/profile/consent/app_tracking_transparency_consent.h"
#include "game/profile/consent/gdpr_consent.h"
#include "game/profile/consent/user_consent_texts.h"

namespace game::profile {

// The root of the consent module, which has its own texts and dialog and stands apart from the rest of the game. The
// game does not start it, because the advertising service asks for consent by itself. To use it, instantiate
// "UserConsent/UserConsent" once and call `Init`.
class UserConsentController : public Component {
 public:
  static void Describe(Fields<UserConsentController>& fields);

  // False before `Init`.
  static Ref<UserConsentController> Instance();
  static void OpenPrivacyPolicyPage();
  static int GetVersionIOS() { return 0; }

  void Init();
  // Asks for whatever consent is still missing.
  void CheckConsent();
  bool IsAwaiting() const { return _gdprConsent.IsAwaiting() || _appTrackingConsent.IsAwaiting(); }
  // The system's answer to its own tracking prompt.
  void AppTrackingTransparencyResponse(const std::string& value);

  Ref<SceneObject> DialogLayer() const { return _dialogLayer; }
  bool DebugMode() const { return _debugMode; }
  bool CheckGdpr() const { return _checkGdpr; }

  const profile::UserConsentTexts& UserConsentTexts() const { return _texts.value(); }
  profile::GdprConsent& GdprConsent() { return _gdprConsent; }
  profile::AppTrackingTransparencyConsent& AppTrackingTransparencyConsent() { return _appTrackingConsent; }

 private:
  Ref<SceneObject> _dialogLayer;
  // Forgets the answer at every start, and asks in any country.
  bool _debugMode = false;
  bool _checkGdpr = false;

  std::optional<profile::UserConsentTexts> _texts;
  profile::GdprConsent _gdprConsent;
  profile::AppTrackingTransparencyConsent _appTrackingConsent;
};

}  // namespace game::profile
