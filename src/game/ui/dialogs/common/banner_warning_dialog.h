#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {

// Tells the player, once, why a banner has appeared.
class BannerWarningDialog : public ClosableDialog {
 public:
  void Init() override;
};

}  // namespace game::ui
