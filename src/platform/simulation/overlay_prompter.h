#pragma once

#include "platform/simulation/prompter.h"

namespace platform::simulation {

// Asks the player with one of the overlays under "Platform/", on top of the game.
class OverlayPrompter final : public Prompter {
 public:
  void Ask(Prompt prompt, const std::string& detail, engine::Callback<bool> onAnswer) override;
};

}  // namespace platform::simulation
