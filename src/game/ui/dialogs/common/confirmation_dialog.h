#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}

namespace game::ui {

// A question with two answers. The chosen callback runs before the dialog starts to hide.
class ConfirmationDialog : public Dialog {
 public:
  static void Describe(Fields<ConfirmationDialog>& fields);

  void Init(const std::string& headerText, const std::string& bodyText, const std::string& rejectText,
            const std::string& confirmText, Action onReject, Action onConfirm);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Reject();
  void Confirm();

  Ref<Text> _headerText;
  Ref<Text> _bodyText;
  Ref<Text> _rejectText;
  Ref<Text> _confirmText;
  Ref<AnimatedButton> _rejectButton;
  Ref<AnimatedButton> _confirmButton;
  Action _onReject;
  Action _onOnConfirm;
};

}  // namespace game::ui
