#pragma once

#include "game/shell/helpers/list_extensions.h"

// Small draws from the game's `Random`.
namespace game::shell::RandomExtensions {

inline bool TrueOrFalse() {
  return Random::Range(0, 2) > 0;
}

inline float GetRandom(const std::vector<float>& values) {
  return ListExtensions::RandomItem(values);
}

inline void InvokeRandomAction(const std::vector<Action>& actions) {
  ListExtensions::RandomItem(actions)();
}

}  // namespace game::shell::RandomExtensions

// Draws from a stream of the caller's, as the simulated opponents have.
namespace game::shell::SystemRandomExtensions {

inline float GetRandomFloat(RandomSource& source, float min, float max) {
  return static_cast<float>(min + source.NextDouble() * (max - min));
}

}  // namespace game::shell::SystemRandomExtensions
