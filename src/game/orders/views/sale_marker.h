#pragma once

#include "engine/animation/tween.h"
#include "game/ui/sorted_view.h"

namespace game::orders {

// The tag on a requested item that the store has on sale.
class SaleMarker : public ui::SortedView {
 public:
  bool IsShown() const { return _isShown; }
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  Tween _scaleLtd;
  bool _isShown = false;
};

}  // namespace game::orders
