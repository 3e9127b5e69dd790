#pragma once

#include "engine/ui/sorting_group.h"

namespace engine {

// The sorting group of a piece of interface. Unlike a plain one it can fall in with its parent's order while keeping
// its own layer and order for later, and disabling it hides everything below without deactivating anything.
class Canvas : public SortingGroup {
 public:
  static void Describe(Fields<Canvas>& fields);

  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value) { _overrideSorting = value; }

 private:
  bool _overrideSorting = true;
};

}  // namespace engine
