#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/named_enum.h"

namespace platform::simulation {

NAMED_ENUM(Prompt, RewardedAd, InterstitialAd, Purchase);

// The screen that a simulated service shows where a real one would show its own.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // `detail` is a line to show, such as a price. The answer comes in a later frame: true when the player went through
  // with it, false when they skipped or cancelled.
  virtual void Ask(Prompt prompt, const std::string& detail, engine::Callback<bool> onAnswer) = 0;
};

}  // namespace platform::simulation
