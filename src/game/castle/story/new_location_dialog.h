#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class RadialFade;
}

namespace game::castle {

class EffectText;

// The title that greets the player in a new location: a heading and the location's name, written over the darkened
// castle. It takes no input, and closes itself.
class NewLocationDialog : public ui::Dialog {
 public:
  static void Describe(Fields<NewLocationDialog>& fields);

  void Init(int nameLocationTextId);
  void OnChangeCanvasSize() override;

 private:
  void FadeOut();

  Ref<ui::RadialFade> _fade;
  Ref<EffectText> _header;
  Ref<EffectText> _subHeader;
};

}  // namespace game::castle
