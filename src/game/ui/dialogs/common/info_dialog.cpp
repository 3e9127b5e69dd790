/*
 * Shows a heading and a message in an inner dialog over a fade of its own. Init folds the inner
 * dialog away, and it unfolds once the outer one is shown. On hiding, the outer dialog goes last,
 * from the inner one's callback.
 */
#include "game/ui/dialogs/common/info_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/dialogs/sub_dialog.h"
#include "game/ui/effects/fade.h"

namespace game::ui {
namespace {

constexpr float kEarlyFade = 0.65f;
constexpr float kFullFade = 0.8f;
constexpr float kFadeTime = 0.5f;
constexpr float kFullFadeTime = 0.4f;
constexpr float kFoldDelay = 0.25f;

}  // namespace

REGISTER_CLASS(InfoDialog);

void InfoDialog::Describe(Fields<InfoDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_fade", &InfoDialog::_fade);
  fields.Required("_dialog", &InfoDialog::_dialog);
  fields.Required("_header", &InfoDialog::_header);
  fields.Required("_message", &InfoDialog::_message);
}

void InfoDialog::Init(const std::string& header, const std::string& message) {
  shell::SetLocalizedText(_header, header);
  shell::SetLocalizedText(_message, message);
  InitFade();
  _dialog->HideDialog(false);
}

void InfoDialog::InitFade() {
  _fade->Init();
  // With more than one dialog counted, the dimming starts at 0.65 during the opening, and
  // OnShownComplete takes it on to 0.8. Otherwise it waits for OnShownComplete.
  if (Dialogs().GetCountDialogs() > 1) _fade->EnableFade(kEarlyFade, kFadeTime);
}

void InfoDialog::OnShownComplete() {
  _fade->EnableFade(kFullFade, kFullFadeTime);
  _dialog->ShowDialog();
}

bool InfoDialog::Hide(bool needRemove) {
  // Marked here, because Dialog::Hide runs only after the inner dialog has folded.
  SetWillBeHide(true);
  _fade->DisableFade(kFadeTime);
  _dialog->HideDialog(true, kFoldDelay, {this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

}  // namespace game::ui
