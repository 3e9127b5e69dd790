/*
 * Offers two legal texts and waits for consent. The text buttons open their pages and leave the
 * dialog up, while the accept button sets a flag on the user and removes it. Clicks pass the base
 * gate first, so none counts during the show or hide animation.
 */
#include "game/ui/dialogs/common/terms_consent_dialog.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/main_controller.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(TermsConsentDialog);

void TermsConsentDialog::Describe(Fields<TermsConsentDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_termsOfServerButton", &TermsConsentDialog::_termsOfServerButton);
  fields.Required("_privacyPolicyButton", &TermsConsentDialog::_privacyPolicyButton);
  fields.Required("_acceptButton", &TermsConsentDialog::_acceptButton);
}

bool TermsConsentDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _termsOfServerButton)) shell::CommonFunctions::OpenTermsOfServer();
  if (IsPressed(selectedObj, _privacyPolicyButton)) shell::CommonFunctions::OpenPrivacyPolicy();
  if (IsPressed(selectedObj, _acceptButton)) Accept();
  return true;
}

void TermsConsentDialog::Accept() {
  // Set before `Hide`, which runs listeners and may start a waiting opener that looks at the flag.
  App().User().SetFlag("was_accept_terms_consent", "");
  Hide(true);
}

}  // namespace game::ui
