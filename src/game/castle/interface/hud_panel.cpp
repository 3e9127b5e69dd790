/*
 * Binds the shared canvas and button of the top panels, and lets a balance panel run its number to
 * a new value.
 */
#include "game/castle/interface/hud_panel.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::castle {

void HudPanel::Describe(Fields<HudPanel>& fields) {
  fields.Required("_canvas", &HudPanel::_canvas);
  fields.Required("_button", &HudPanel::_button);
}

void CurrencyPanel::Describe(Fields<CurrencyPanel>& fields) {
  // The base fields are described first, so a currency panel also needs the canvas and button of
  // HudPanel.
  fields.Base<HudPanel>();
  fields.Required("_animatedButton", &CurrencyPanel::_animatedButton);
  fields.Required("progressLabel", &CurrencyPanel::progressLabel);
}

void CurrencyPanel::ShowCount(int count, bool smoothly) {
  progressLabel->SetProgress(count, smoothly, kRunTime, 0, "", "", {}, {}, Ease::OutExpo);
}

}  // namespace game::castle
