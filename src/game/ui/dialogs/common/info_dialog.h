#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Text;
}

namespace game::ui {
class Fade;
class SubDialog;
}  // namespace game::ui

namespace game::ui {

// A heading and a message. It brings its own backdrop, since it may open over another dialog.
class InfoDialog : public ClosableDialog {
 public:
  static void Describe(Fields<InfoDialog>& fields);

  void Init(const std::string& header, const std::string& message);
  bool Hide(bool needRemove) override;

 private:
  void InitFade();
  void OnShownComplete() override;

  Ref<Fade> _fade;
  Ref<SubDialog> _dialog;
  Ref<Text> _header;
  Ref<Text> _message;
};

}  // namespace game::ui
