#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::shell {

// Shows which version of the game this is.
class VersionGameLabel : public Component {
 public:
  static void Describe(Fields<VersionGameLabel>& fields);

 private:
  void WhenCreated() override { SetVersion(); }
  void SetVersion();

  Ref<Text> _label;
};

}  // namespace game::shell
