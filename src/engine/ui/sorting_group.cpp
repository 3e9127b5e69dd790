/*
 * Registers the component and describes its place in the drawing order, a layer and an order.
 */
#include "engine/ui/sorting_group.h"

#include "engine/core/class_registry.h"

namespace engine {

REGISTER_CLASS(SortingGroup);

void SortingGroup::Describe(Fields<SortingGroup>& fields) {
  fields.Optional("layer", &SortingGroup::_layer).CheckedAs("layer");
  fields.Optional("order", &SortingGroup::_order);
}

}  // namespace engine
