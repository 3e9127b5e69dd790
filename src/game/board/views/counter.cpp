#include "game/board/views/counter.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"


namespace game::board {

REGISTER_CLASS_AS(Counter, "Items.Counter");

void Counter::Describe(Fields<Counter>& fields) { fields.Required("_text", &Counter::_text); }

void Counter::SetCount(int count) { _text->SetText(std::to_string(count)); }

void Counter::Show(bool smoothly, float time, float delay, Action onComplete) { SetShown(true, smoothly, time, delay, onComplete); }

void Counter::Hide(bool smoothly, float time, float delay, Action onComplete) { SetShown(false, smoothly, time, delay, onComplete); }

void Counter::SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete) {
  _scaleLtd.Cancel();
  _isShown = isShown;
  const float scale = isShown ? 1 : 0;
  if (smoothly) {
    _scaleLtd = Tween::Scale(this, scale, time).Delay(delay).Ease(isShown ? Ease::OutBack : Ease::InBack).OnComplete(onComplete);
    return;
  }
  Node().SetLocalScale(scale);
  onComplete();
}

}  // namespace game::board
