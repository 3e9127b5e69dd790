#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named layers of the drawing order, back to front, as the settings asset "Data/SortingLayers" lists them.
class SortingLayers {
 public:
  SortingLayers();

  bool Has(std::string_view name) const;
  // An empty name means the default layer. So does an unknown one, which is also logged as an error.
  int IndexOf(std::string_view name) const;
  int DefaultIndex() const { return _defaultIndex; }

 private:
  std::vector<std::string> _names;
  int _defaultIndex = 0;
};

}  // namespace engine
