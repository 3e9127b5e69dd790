/*
 * Tells whether writes to the preferences get through, and puts a failure into words.
 */
#include "game/profile/save_status.h"

#include "game/shell/text/text_manager.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game::profile::SaveStatus {
namespace {

constexpr int kTextDiskFull = 10191;
constexpr int kTextFolderNotWritable = 10192;

}  // namespace

const platform::SaveFailure* Failure() {
  // With no platform connected there is no store to ask, and the answer is the same as for no
  // failure. Otherwise the pointer leads into the store's own record, so read it at once and do
  // not keep it.
  if (!platform::IsConnected()) return nullptr;
  const std::optional<platform::SaveFailure>& failure = platform::Get().preferences.Failure();
  return failure ? &*failure : nullptr;
}

bool CommitNow() {
  return platform::Get().preferences.Commit();
}

std::string Reason(const platform::SaveFailure& failure) {
  switch (failure.fault) {
    case platform::WriteFault::kDiskFull:
      return shell::GetText(kTextDiskFull);
    case platform::WriteFault::kNotWritable:
      return shell::GetText(kTextFolderNotWritable);
    case platform::WriteFault::kOther:
      break;
  }
  return failure.words;
}

// The first call returns true even when nothing fails, because `_noted` is still false. After
// that, two disk-full failures with different words count as the same.
bool ShownReason::Update(const platform::SaveFailure* failure) {
  // Only a reason of other kinds is told in the error's own words.
  const bool same =
      _noted && _failing == (failure != nullptr) &&
      (failure == nullptr ||
       (failure->fault == _fault && (failure->fault != platform::WriteFault::kOther || failure->words == _words)));
  if (same) return false;
  _noted = true;
  _failing = failure != nullptr;
  // On recovery the old fault and words stay, but `_failing` is compared first, so the next
  // failure still counts as a change.
  if (failure) {
    _fault = failure->fault;
    _words = failure->words;
  }
  return true;
}

}  // namespace game::profile::SaveStatus
