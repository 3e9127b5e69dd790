#pragma once

#include "game/prelude.h"
#include "platform/storage.h"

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

// The reason that a text last told, so that the text is built again only when the reason changes: a frame while
// writes fail then costs a comparison, not a new text.
class ShownReason {
 public:
  // Notes the failure's reason, or that there is none; true when that differs from what was noted before.
  bool Update(const platform::SaveFailure* failure);

 private:
  bool _noted = false;
  bool _failing = false;
  platform::WriteFault _fault = platform::WriteFault::kOther;
  std::string _words;
};

}  // namespace game::profile::SaveStatus
