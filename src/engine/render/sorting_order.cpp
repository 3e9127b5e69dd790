/*
 * Resolves a layer's name to its index when first asked and keeps the result.
 */
#include "engine/render/sorting_order.h"

#include "engine/core/runtime.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void SortingOrder::SetLayerAndOrder(std::string_view layer, int order) {
  SetLayer(layer);
  SetOrder(order);
}

int SortingOrder::LayerIndex() const {
  // Derived classes can write _layer directly, so the names are compared.
  if (_layerIndex < 0 || _resolvedLayer != _layer) {
    _resolvedLayer = _layer;
    _layerIndex = PerRun<SortingLayers>().IndexOf(_layer);
  }
  return _layerIndex;
}

}  // namespace engine
