/*
 * Keeps a row of dots in step with a scroll view by polling it on each tick. The dots are matched
 * in number to the content's children first, so that a new dot gets its state in the same tick.
 */
#include "game/ui/decorations/scroll_rect_progress.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/ui/decorations/progress_point.h"

namespace game::ui {

REGISTER_CLASS(ScrollRectProgress);

void ScrollRectProgress::Describe(Fields<ScrollRectProgress>& fields) {
  fields.Required("_scrollRect", &ScrollRectProgress::_scrollRect);
  fields.Required("_progressPointPrefab", &ScrollRectProgress::_progressPointPrefab);
}

void ScrollRectProgress::Tick() {
  MatchPointsToPages();
  const Ref<SceneObject> page = shell::ScrollRectExtensions::GetNearestItem(_scrollRect, 1);
  // Without a nearest page the dots keep the state they had.
  if (!page) return;
  int index = 0;
  for (const Ref<ProgressPoint>& point : _points) {
    // A dot belongs to the page whose sibling index equals the dot's place in the list.
    if (index++ == page->SiblingIndex()) {
      point->EnableFilled();
    } else {
      point->DisableFilled();
    }
  }
}

void ScrollRectProgress::MatchPointsToPages() {
  const int pages = _scrollRect->Content()->ChildCount();
  const int needed = pages > 1 ? pages : 0;
  while (std::ssize(_points) < needed) _points.push_back(Instantiate(_progressPointPrefab, Node()));
  while (std::ssize(_points) > needed) {
    // The object is destroyed first, since the reference about to be erased is what leads to it.
    Destroy(_points.front()->Node());
    _points.erase(_points.begin());
  }
}

}  // namespace game::ui
