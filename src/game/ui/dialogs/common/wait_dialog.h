#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class Fade;
}

namespace game::ui {

// Covers the screen while a purchase is pending. It gives up by itself, so that nobody is locked out.
class WaitDialog : public Dialog {
 public:
  static void Describe(Fields<WaitDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override { UpdateSizeAndPositionFade(); }

 private:
  void Tick() override;
  void UpdateSizeAndPositionFade();

  Ref<Fade> _fade;
  float _waitTime = 15;
};

}  // namespace game::ui
