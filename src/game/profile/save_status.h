#pragma once

#include "game/prelude.h"

namespace platform {
struct SaveFailure;
}

// Whether the saved game keeps up with play, and why not, in the player's words. Whatever tells the player that their
// progress is kept asks here first, so that nothing claims a save that did not happen.
namespace game::profile::SaveStatus {

// Nothing while the last write got through.
const platform::SaveFailure* Failure();
inline bool IsSaving() {
  return Failure() == nullptr;
}

// Writes what the game has handed to the store so far, at once, and says whether it got through.
bool CommitNow();

// Why the game cannot save, to follow a colon: a phrase in the player's language for what they can mend, otherwise
// the error's own words.
std::string Reason(const platform::SaveFailure& failure);

}  // namespace game::profile::SaveStatus
