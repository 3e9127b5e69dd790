#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Text;
}

namespace game::ui {

// A badge with a number. It pops up when there is something to count, and shrinks away when there is not.
class Counter : public SortedView {
 public:
  static void Describe(Fields<Counter>& fields);

  void SetCount(int count, bool smoothly) { UpdateView(std::to_string(count), count > 0, smoothly); }
  void SetText(std::string_view text, bool smoothly) { UpdateView(text, !text.empty(), smoothly); }

 private:
  void WhenCreated() override { ExpectCanvas(); }
  void UpdateView(std::string_view text, bool isShown, bool smoothly);

  Ref<SceneObject> _rectTransform;
  Ref<Text> _countText;
  float _scale = 0.8f;

  Tween _scaleLtd;
};

}  // namespace game::ui
