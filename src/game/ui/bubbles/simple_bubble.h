#pragma once

#include "game/prelude.h"
#include "game/ui/bubbles/bubble.h"

namespace engine {
class Text;
}

namespace game::ui {

// A bubble with one text.
class SimpleBubble : public Bubble {
 public:
  static void Describe(Fields<SimpleBubble>& fields);

  void SetText(int textId);
  void SetText(std::string_view label);

  // The text's shadow goes first, which adds a fifth to the time.
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}) override;

 private:
  Ref<Text> _label;
};

}  // namespace game::ui
