#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::devtools {

// Shows the frames per second, averaged over half a second.
class FpsCounter : public Component {
 public:
  static void Describe(Fields<FpsCounter>& fields);

 private:
  void Tick() override;

  Ref<Text> _label;

  int _frames = 0;
  float _seconds = 0;
};

}  // namespace game::devtools
