#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/prelude.h"

namespace game::store {

// A row of pages inside a list that scrolls the other way. A drag across the row's own axis goes to the list, and the
// row snaps to a page when it is let go.
class NestedScrollRect : public ScrollView {
 public:
  Ref<ScrollView> parentScrollRect;
  // A drag of the row itself has ended.
  Event<> _OnEndDrag;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  // Decided as the drag begins, so that the view that began a drag is the one that ends it.
  bool _isParentDragged = false;
  // The page that was nearest when the drag began. A swipe measured from the page nearest at its end would bring a
  // swipe of more than half a page back to where it started.
  Ref<SceneObject> _pageAtDragStart;
  Tween _moveLtd;
};

}  // namespace game::store
