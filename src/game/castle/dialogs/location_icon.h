#pragma once

#include "game/prelude.h"

namespace game::ui {
class GrayscaleObjects;
}

namespace game::castle {

// A location's picture in the list, which is grey until the player gets there.
class LocationIcon : public Component {
 public:
  static void Describe(Fields<LocationIcon>& fields);

  void Init();
  void MakeColor();
  void MakeGray();

 private:
  Ref<ui::GrayscaleObjects> _grayscaleObjects;
};

}  // namespace game::castle
