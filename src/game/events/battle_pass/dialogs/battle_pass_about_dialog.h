#pragma once

#include "game/ui/dialogs/about_dialog.h"

namespace game::events {

// The rules of a season, as pictures that appear one after another. It takes no tap, and has no close button, until
// they are all there.
class BattlePassAboutDialog : public ui::AboutDialog {
 public:
  // Only the first call does anything.
  bool Hide(bool needRemove) override { return !WillBeHide() && AboutDialog::Hide(needRemove); }

 private:
  void OnShownComplete() override;
};

}  // namespace game::events
