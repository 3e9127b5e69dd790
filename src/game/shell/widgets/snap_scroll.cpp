/*
 * Glides to the nearest item after a drag; when no item is found, the view stays where it was let
 * go.
 */
#include "game/shell/widgets/snap_scroll.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/shell/helpers/scroll_rect_extensions.h"

namespace game::shell {

REGISTER_CLASS(SnapScroll);

constexpr float kSnapTime = 0.5f;

void SnapScroll::Describe(Fields<SnapScroll>& fields) {
  fields.Optional("_scrollRect", &SnapScroll::_scrollRect);
}

void SnapScroll::WhenCreated() {
  // A view given in the fields wins over the one on this node.
  if (!_scrollRect) _scrollRect = Node().Get<ScrollView>();
}

void SnapScroll::OnBeginDrag(const PointerEvent&) {
  // A glide still under way would pull the content against the finger.
  _moveLtd.Cancel();
}

void SnapScroll::OnEndDrag(const PointerEvent&) {
  _moveLtd.Cancel();
  if (const Ref<SceneObject> item = ScrollRectExtensions::GetNearestItem(_scrollRect, 1)) {
    _moveLtd = ScrollRectExtensions::ScrollToItem(_scrollRect, item, kSnapTime, {}, Ease::OutQuart);
  }
}

}  // namespace game::shell
