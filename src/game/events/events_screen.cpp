#include "game/events/events_screen.h"

#include "engine/core/class_registry.h"

namespace game::events {

REGISTER_CLASS(EventsScreen);

}  // namespace game::events
