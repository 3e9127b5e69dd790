#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game::events {

// Placeholder: answers as when nothing is running.
class BattlePassEvent : public Component {
 public:
  Ref<Button> GetFirstAvailableReward() const { return nullptr; }
  Ref<Button> GetBuyGoldenPassButton() const { return nullptr; }
  void ForceUpdateMaskStencil() {}
};

}  // namespace game::events
