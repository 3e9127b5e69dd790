#pragma once

#include <string>
#include <string_view>

namespace engine {

// A place in the drawing order: a named layer, then a number within it. Higher draws later, and is hit first.
// Components that take a place of their own derive from this, and bind `_layer` and `_order` as fields.
class SortingOrder {
 public:
  static constexpr std::string_view kDefaultLayer = "Default";

  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string_view layer) { _layer = layer; }
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }
  void SetLayerAndOrder(std::string_view layer, int order);

  // The layer's position among the SortingLayers.
  int LayerIndex() const;

 protected:
  std::string _layer{kDefaultLayer};
  int _order = 0;

 private:
  mutable std::string _resolvedLayer;
  mutable int _layerIndex = -1;
};

}  // namespace engine
