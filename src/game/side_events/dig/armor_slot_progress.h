#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::side_events {

// The badge under a slot that needs several pieces: how many of them have been found.
class ArmorSlotProgress : public Component {
 public:
  static void Describe(Fields<ArmorSlotProgress>& fields);

  void Show();
  void Hide(Action onComplete);
  void SetProgress(int from, int to);

 private:
  Ref<Text> _progressText;
  Tween _scaleLtd;
};

}  // namespace game::side_events
