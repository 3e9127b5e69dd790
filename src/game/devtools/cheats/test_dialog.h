#pragma once

#include "engine/input/handlers.h"
#include "game/ui/dialogs/dialog.h"

namespace game::devtools::Test {

// A probe that logs the presses and releases that reach it.
class Item : public Component, public PointerPressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

// A few probes, for trying out the pointer.
class TestDialog : public ui::Dialog {
 public:
  static void Describe(Fields<TestDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  Ref<ui::AnimatedButton> _closeButton;
};

}  // namespace game::devtools::Test
