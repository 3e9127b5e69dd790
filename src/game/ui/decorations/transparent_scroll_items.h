#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine

namespace game::ui {

// Fades a page of a sideways list as it leaves the middle of the view.
class TransparentScrollItems : public Component {
 public:
  static void Describe(Fields<TransparentScrollItems>& fields);

  Event<float> OnChangeAlpha;

  void SetScrollRect(Ref<ScrollView> scrollRect);
  void LockUpdateAlpha(bool value) { _lockUpdateAlpha = value; }
  void SetAlpha(float value);

 private:
  void Tick() override;

  Ref<ScrollView> _scrollRect;
  Ref<CanvasGroup> _canvasGroup;
  int _widthItem = 0;

  float _currentAlpha = 0;
  bool _lockUpdateAlpha = false;
};

}  // namespace game::ui
