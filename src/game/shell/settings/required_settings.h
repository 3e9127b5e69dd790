#pragma once

#include <stdexcept>

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::shell {

// Loads a settings asset that the game cannot run without, and throws when it is missing.
template <class T>
T& LoadRequiredSettings(std::string_view path) {
  const Ref<T> settings = Assets::Load<T>(path);
  if (!settings) throw std::runtime_error("the settings \"" + std::string(path) + "\" are missing");
  return *settings;
}

}  // namespace game::shell
