#pragma once

#include "game/prelude.h"

namespace game::castle {

class CrystalsPanel;
class StarPanel;

// Placeholder: answers as when nothing is running.
class MainScreenInterface : public Component {
 public:
  Ref<CrystalsPanel> CrystalPanel() const { return nullptr; }
  Ref<castle::StarPanel> StarPanel() const { return nullptr; }
};

}  // namespace game::castle
