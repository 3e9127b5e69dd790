#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::profile {

// Asks for the GDPR consent. It has one pad with the two answers, and one that only leads on to the system's own
// prompt, for platforms that have such a thing.
class GDPRDialog : public Component {
 public:
  static void Describe(Fields<GDPRDialog>& fields);

  void Init();

 private:
  void OnConsent();
  void OnRefusal();
  void OnPrivacyPolicy();
  void OnNext();
  void CloseDialog();

  Ref<SceneObject> _iosTabObject;
  Ref<SceneObject> _androidTabObject;
  Ref<Button> _agreeButton;
  Ref<Button> _rejectButton;
  Ref<Button> _privacyPolicyButton;
  Ref<Button> _nextButton;
  Ref<Text> _header;
  Ref<Text> _subHeader;
  Ref<Text> _label_1;
  Ref<Text> _label_2;
  Ref<Text> _label_3;
  Ref<Text> _agreeButtonLabel;
  Ref<Text> _rejectButtonLabel;
  Ref<Text> _privacyPolicyButtonLabel;
  Ref<Text> _nextButtonLabel;

  bool _willBeClosed = false;
};

}  // namespace game::profile
