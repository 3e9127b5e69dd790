#pragma once

#include <cmath>

#include "engine/ui/controls/scroll_view.h"
#include "game/prelude.h"

namespace game::events {

// A list inside the carousel. It leaves a drag across its own axis to the carousel.
class NestedScrollRect : public ScrollView {
 public:
  bool IsScroll() const { return IsDragging(); }

  void OnBeginDrag(const PointerEvent& event) override;
};

}  // namespace game::events
