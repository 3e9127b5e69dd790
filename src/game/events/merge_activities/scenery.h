#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Canvas;
class SortingGroup;
}  // namespace engine
namespace game::ui {
class Dialog;
}

namespace game::events {

// The picture at the head of a merge activity's dialogs, which is most of what tells them apart: a backdrop, and in
// front of it whichever of two hosts, a banner and a row of plants the activity has.
class Scenery : public Component {
 public:
  static void Describe(Fields<Scenery>& fields);

  // Sorts the parts just above the dialog, and has the hosts come and go with it.
  void Init(ui::Dialog& dialog);

 private:
  Ref<SortingGroup> _girlSortingGroup;
  Ref<SortingGroup> _manSortingGroup;
  Ref<SortingGroup> _bannerSortingGroup;
  Ref<Canvas> _plantsCanvas;
  Ref<Animator> _girlAnimator;
  Ref<Animator> _manAnimator;
};

// Puts a part of a dialog on the dialog's layer, so many steps above it. An absent part is skipped.
void DrawAbove(const ui::Dialog& dialog, Ref<SortingGroup> part, int steps);

}  // namespace game::events
