/*
 * On creation, gives the node one fixed stencil id, switches its stencil comparison off and sets
 * its global alpha to 1, with no later updates.
 */
#include "game/castle/locations/fbx_location_object.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/common_functions.h"

namespace game::castle {
namespace {

constexpr int kFigureStencilId = 8;

}  // namespace

REGISTER_CLASS(FbxLocationObject);

void FbxLocationObject::WhenCreated() {
  using namespace shell::CommonFunctions;
  SetStencilIDPerson(Node(), kFigureStencilId);
  SetStencilComparisonPerson(Node(), StencilComparison::Disabled);
  SetGlobalAlpha(Node(), 1);
}

}  // namespace game::castle
