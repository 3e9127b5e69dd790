/*
 * Runs the GDPR dialog from its texts and buttons to its closing. Init wires the buttons, fills
 * the labels and notes that the question was put. Agreeing or rejecting stores the answer and
 * closes; closing frees the consent module and lets the controller look for what is still missing.
 * One flag makes the closing happen once and keeps a late click from changing the answer.
 */
#include "game/profile/consent/gdpr_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/profile/consent/user_consent_controller.h"
#include "game/shell/text/text_extensions.h"

namespace game::profile {

REGISTER_CLASS(GDPRDialog);

void GDPRDialog::Describe(Fields<GDPRDialog>& fields) {
  fields.Required("_iosTabObject", &GDPRDialog::_iosTabObject);
  fields.Required("_androidTabObject", &GDPRDialog::_androidTabObject);
  fields.Required("_agreeButton", &GDPRDialog::_agreeButton);
  fields.Required("_rejectButton", &GDPRDialog::_rejectButton);
  fields.Required("_privacyPolicyButton", &GDPRDialog::_privacyPolicyButton);
  fields.Required("_nextButton", &GDPRDialog::_nextButton);
  fields.Required("_header", &GDPRDialog::_header);
  fields.Required("_subHeader", &GDPRDialog::_subHeader);
  fields.Required("_label_1", &GDPRDialog::_label_1);
  fields.Required("_label_2", &GDPRDialog::_label_2);
  fields.Required("_label_3", &GDPRDialog::_label_3);
  fields.Required("_agreeButtonLabel", &GDPRDialog::_agreeButtonLabel);
  fields.Required("_rejectButtonLabel", &GDPRDialog::_rejectButtonLabel);
  fields.Required("_privacyPolicyButtonLabel", &GDPRDialog::_privacyPolicyButtonLabel);
  fields.Required("_nextButtonLabel", &GDPRDialog::_nextButtonLabel);
}

// Call once for each dialog, because every call adds the click handlers again. The controller's
// texts must have been loaded by then.
void GDPRDialog::Init() {
  _androidTabObject->SetActive(true);
  _iosTabObject->SetActive(false);
  _agreeButton->OnClick.Add({this, &GDPRDialog::OnConsent});
  _rejectButton->OnClick.Add({this, &GDPRDialog::OnRefusal});
  _nextButton->OnClick.Add({this, &GDPRDialog::OnNext});
  _privacyPolicyButton->OnClick.Add({this, &GDPRDialog::OnPrivacyPolicy});

  const std::pair<Ref<Text>, int> labels[] = {
      {_header, 1},         {_subHeader, 2},        {_label_1, 3},           {_label_2, 4},
      {_label_3, 9},        {_agreeButtonLabel, 5}, {_rejectButtonLabel, 6}, {_privacyPolicyButtonLabel, 7},
      {_nextButtonLabel, 8}};
  const UserConsentTexts& texts = UserConsentController::Instance()->UserConsentTexts();
  for (const auto& [label, id] : labels) shell::SetLocalizedText(label, texts.GetText(id));

  // This does not count as an answer, so a dialog that is abandoned here will be due again at the
  // next check.
  GdprConsent::SetStateGdprConsent(StateGdprConsent::WasRequested);
  LogInfo("Start GDPRDialog");
}

void GDPRDialog::OnConsent() {
  // The answer must be stored before closing, because closing runs a check that would otherwise
  // find the consent still open. After a click on agree, a click on reject changes nothing.
  if (!_willBeClosed) GdprConsent::SetStateGdprConsent(StateGdprConsent::Consent);
  CloseDialog();
}

void GDPRDialog::OnRefusal() {
  if (!_willBeClosed) GdprConsent::SetStateGdprConsent(StateGdprConsent::Refusal);
  CloseDialog();
}

void GDPRDialog::OnPrivacyPolicy() {
  if (!_willBeClosed) UserConsentController::OpenPrivacyPolicyPage();
}

void GDPRDialog::OnNext() {
  // Forced because this dialog still counts as awaited until it is closed below.
  UserConsentController::Instance()->AppTrackingTransparencyConsent().RequestIfNeed(true);
  CloseDialog();
}

void GDPRDialog::CloseDialog() {
  if (std::exchange(_willBeClosed, true)) return;
  UserConsentController& controller = *UserConsentController::Instance();
  // Must come before the check: while the dialog counts as open, the controller is awaiting and no
  // further request gets through.
  controller.GdprConsent().CloseGdprDialog();
  controller.CheckConsent();
  Destroy(Node());
}

}  // namespace game::profile
