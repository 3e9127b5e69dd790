/*
 * Records in the user's flags that the warning was shown, already at initialisation rather than on
 * closing.
 */
#include "game/ui/dialogs/common/banner_warning_dialog.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"

namespace game::ui {

REGISTER_CLASS(BannerWarningDialog);

void BannerWarningDialog::Init() {
  App().User().SetFlag("was_shown_warning_banner", true);
}

}  // namespace game::ui
