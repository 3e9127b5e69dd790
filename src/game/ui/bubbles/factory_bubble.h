#pragma once

#include "game/prelude.h"
#include "game/ui/bubbles/simple_bubble.h"

namespace game::ui {

// A factory's bubble: a text beside one of two pictures, or alone.
class FactoryBubble : public SimpleBubble {
 public:
  static void Describe(Fields<FactoryBubble>& fields);

  void EnableFirstState() { ShowParts(true, false); }
  void EnableSecondState() { ShowParts(false, true); }
  void EnableThirdState() { ShowParts(false, false); }

 private:
  void ShowParts(bool first, bool second);

  Ref<SceneObject> _firstState;
  Ref<SceneObject> _secondState;
};

}  // namespace game::ui
