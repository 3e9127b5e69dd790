#pragma once

#include <optional>
#include <string>

// For the few faults that the game cannot carry on from. An exception will not do, as hooks swallow theirs.
namespace engine {

// Asks to quit after this frame, and leaves the reason for whoever runs the frames to tell. The first reason stands.
void QuitWithError(std::string reason);

// The reason, if this run is ending that way.
const std::optional<std::string>& FatalError();

}  // namespace engine
