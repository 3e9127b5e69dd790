/*
 * Loads the list of layer names once, on construction, and answers lookups by a linear search, a
 * name's position being its index. The default layer is in the list whatever the settings say.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/render/sorting_order.h"

namespace engine {
namespace {

struct SortingLayerSettings : Settings {
  static void Describe(Fields<SortingLayerSettings>& fields) {
    fields.Required("layers", &SortingLayerSettings::layers);
  }

  std::vector<std::string> layers;
};

REGISTER_CLASS(SortingLayerSettings);

}  // namespace

SortingLayers::SortingLayers() {
  if (const auto settings = Assets::Load<SortingLayerSettings>("Data/SortingLayers")) _names = settings->layers;
  // Without settings, or when they leave it out, the default layer goes in front, behind all the
  // others in drawing order.
  if (!Has(SortingOrder::kDefaultLayer)) _names.emplace(_names.begin(), SortingOrder::kDefaultLayer);
  // The name is present by now, so this cannot take IndexOf's fallback, which reads _defaultIndex
  // itself.
  _defaultIndex = IndexOf(SortingOrder::kDefaultLayer);
}

bool SortingLayers::Has(std::string_view name) const {
  return std::ranges::find(_names, name) != _names.end();
}

int SortingLayers::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(_names, name);
  if (found != _names.end()) return static_cast<int>(found - _names.begin());
  if (!name.empty()) LogError("There is no sorting layer \"{}\"", name);
  return _defaultIndex;
}

}  // namespace engine
