/*
 * Binds the three required parts of the button, which holds no behaviour of its own.
 */
#include "game/ui/buttons/purchase/advertising_button.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"

namespace game::ui {

// The registered name has a prefix that the class name lacks, so the string must be kept as it is
// when the class is renamed.
REGISTER_CLASS_AS(AdvertisingButton, "Buttons.AdvertisingButton");

void AdvertisingButton::Describe(Fields<AdvertisingButton>& fields) {
  fields.Required("_button", &AdvertisingButton::_button);
  fields.Required("_advertisingStateVisualizer", &AdvertisingButton::_advertisingStateVisualizer);
  fields.Required("_animatedButton", &AdvertisingButton::_animatedButton);
}

}  // namespace game::ui
