/*
 * Opens the overlay that matches the prompt and hands it the callback, so the answer comes from
 * there.
 */
#include "platform/simulation/overlay_prompter.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/later.h"
#include "platform/simulation/simulation_overlay.h"

namespace platform::simulation {

void OverlayPrompter::Ask(Prompt prompt, const std::string& detail, engine::Callback<bool> onAnswer) {
  // `Prompt::RewardedAd` leads to "Platform/RewardedAd", so the enumerator and the asset must
  // share a name.
  const std::string path = "Platform/" + engine::EnumName(prompt);
  if (const auto overlay = engine::Assets::Instantiate<SimulationOverlay>(path)) {
    overlay->Open(detail, std::move(onAnswer));
  } else {
    engine::LogError("there is no overlay at {}", path);
    // Counts as a cancellation, so the asking service is not left waiting.
    AnswerLater(onAnswer, false);
  }
}

}  // namespace platform::simulation
