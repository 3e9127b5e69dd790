#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::shell {

// A label that code fills with a localized text.
class InfoLabel : public Component {
 public:
  static void Describe(Fields<InfoLabel>& fields);

  void SetText(std::string_view text);

 private:
  Ref<Text> _label;
};

}  // namespace game::shell
