/*
 * Registers the about dialog; its behaviour comes from its base class.
 */
#include "game/events/merge_activities/merge_activity_about_dialog.h"

#include "engine/core/class_registry.h"

namespace game::events {

REGISTER_CLASS(MergeActivityAboutDialog);

}  // namespace game::events
