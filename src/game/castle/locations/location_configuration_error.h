#pragma once

#include "game/shell/log.h"

namespace game::castle::LocationConfigurationError {

// For a mistake in a location's assets. `context` is the asset or object that has it.
inline void Report(Ref<const Object> context, std::string_view message) {
  shell::Log::Assert(context, message);
}

}  // namespace game::castle::LocationConfigurationError
