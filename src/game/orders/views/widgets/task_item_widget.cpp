/*
 * Resizes the panel at once or through a tween, cancelling the earlier tween first so that two
 * never drive the size together.
 */
#include "game/orders/views/widgets/task_item_widget.h"

namespace game::orders {

void TaskItemWidget::SetSize(Vec2 size, bool smoothly, float time, float delay, Action onComplete) {
  _sizeLtd.Cancel();
  if (smoothly) {
    const Callback<Vec2> apply{this, [this](Vec2 value) { Node().SetSize(value); }};
    _sizeLtd = Tween::Value(this, Node().Size(), size, time, apply).Delay(delay).OnComplete(onComplete);
  } else {
    Node().SetSize(size);
    onComplete();
  }
}

}  // namespace game::orders
