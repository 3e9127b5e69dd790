#pragma once

#include "engine/render/sorting_order.h"
#include "engine/scene/component.h"

namespace engine {

// Gives its object and everything below a place of their own in the drawing order, wherever they hang in the scene.
// Within one place, graphics draw in the order of the hierarchy.
class SortingGroup : public Component, public SortingOrder {
 public:
  static void Describe(Fields<SortingGroup>& fields);
};

}  // namespace engine
