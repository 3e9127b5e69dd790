#pragma once

#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/sorted_view.h"

namespace game::events {

// The key in the panel of a chain that opens the festival's next stage. The portal on the board flies it in.
class KeyItem : public ui::SortedView {
 public:
  static void Describe(Fields<KeyItem>& fields);

  void SetEnableOverrideSorting(bool value);
  // Keeps its place on the screen.
  void SetParent(NodeRef parent);
  void SetScaleRoot(float scale, float time, float delay, Action onComplete, Ease ease);
  void MoveRootCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, float angle,
                                    float curveLenght, Ease ease);

 private:
  Ref<SceneObject> _root;
  shell::LtdManager _ltdManager;
};

}  // namespace game::events
