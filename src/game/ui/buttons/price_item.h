#pragma once

#include "game/prelude.h"

namespace engine {
class HorizontalLayoutGroup;
class Text;
}  // namespace engine

namespace game::ui {

// A line that shows a price as a number, a text or the sign for "unlimited".
class PriceItem : public Component {
 public:
  static void Describe(Fields<PriceItem>& fields);

  void SetCount(int count) { SetLabel(std::to_string(count)); }
  void SetLabel(std::string_view label);
  void SetUnlimited();

 private:
  Ref<HorizontalLayoutGroup> _horizontalLayoutGroup;
  Ref<Text> _label;
  Ref<SceneObject> _unlimitedObject;
};

}  // namespace game::ui
