/*
 * Registers the three tools and binds their fields. Scissors and duplicator add nothing to the
 * shared tool description, while the filler puts its required energy on top of it.
 */
#include "game/board/settings/tool_settings.h"

#include "engine/core/class_registry.h"

namespace game::board {

REGISTER_CLASS(ScissorsSettings);
REGISTER_CLASS(DuplicatorSettings);
REGISTER_CLASS(FillerSettings);

void ToolSettings::Describe(Fields<ToolSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Required("_descriptionTextId", &ToolSettings::_descriptionTextId).CheckedAs("text");
  fields.Required("_countStar", &ToolSettings::_countStar);
}

void FillerSettings::Describe(Fields<FillerSettings>& fields) {
  fields.Base<ToolSettings>();
  fields.Required("_countEnergy", &FillerSettings::_countEnergy);
}

}  // namespace game::board
