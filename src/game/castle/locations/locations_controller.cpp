#include "game/castle/locations/locations_controller.h"

#include "engine/core/class_registry.h"

namespace game::castle {

REGISTER_CLASS(LocationsController);

}  // namespace game::castle
