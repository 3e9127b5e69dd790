#pragma once

#include "engine/animation/tween.h"
#include "engine/input/handlers.h"
#include "game/prelude.h"

namespace engine {
class ScrollView;
}

namespace game::shell {

// Glides a scroll view to its nearest item when a drag ends. It goes on the object that receives the view's drags.
class SnapScroll : public Component, public PointerDragHandler {
 public:
  static void Describe(Fields<SnapScroll>& fields);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void WhenCreated() override;

  Ref<ScrollView> _scrollRect;
  Tween _moveLtd;
};

}  // namespace game::shell
