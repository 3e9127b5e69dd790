#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// The terms that a new player must accept. Nothing else closes it.
class TermsConsentDialog : public Dialog {
 public:
  static void Describe(Fields<TermsConsentDialog>& fields);

  void Init() override { ListenTo(_termsOfServerButton, _privacyPolicyButton, _acceptButton); }
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Accept();

  Ref<AnimatedButton> _termsOfServerButton;
  Ref<AnimatedButton> _privacyPolicyButton;
  Ref<AnimatedButton> _acceptButton;
};

}  // namespace game::ui
