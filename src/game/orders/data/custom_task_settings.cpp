/*
 * Turns the asset's name into a profile flag and reads completion from that flag.
 */
#include "game/orders/data/custom_task_settings.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/profile/user.h"

namespace game::orders {

REGISTER_CLASS(CustomTaskSettings);

void CustomTaskSettings::Describe(Fields<CustomTaskSettings>& fields) {
  fields.Required("_itemSettings", &CustomTaskSettings::_itemSettings);
}

// An instance named "Hat(Clone)" yields "hat", the same as its asset. The marker is removed before
// lowering, since its capital C would no longer match afterwards.
std::string CustomTaskSettings::GetName() const {
  return AsciiLower(ReplaceAll(AssetName(), "(Clone)", ""));
}

bool CustomTaskSettings::IsCompleted() const {
  return Player().IsHaveFlag("custom_task_" + GetName());
}

}  // namespace game::orders
