/*
 * Plays the part of an account service using the preferences. Signing in settles a user id, and
 * snapshots are then stored under keys built from that id. An empty id means signed out, so
 * snapshot requests fail until a sign-in has succeeded.
 */
#include "platform/simulation/local_game_services.h"

#include "platform/later.h"
#include "platform/random_id.h"

namespace platform::simulation {

void LocalGameServices::SignIn(SignInMode mode, engine::Callback<SignInStatus> onDone) {
  if (_config.fail.signIn) {
    return AnswerLater(onDone, mode == SignInMode::Silent ? SignInStatus::InternalError : SignInStatus::Canceled);
  }
  // The id is set inside the delayed action, so `IsSignedIn` turns true just before the answer
  // arrives, not during the call.
  Later(engine::Unowned([this, onDone] {
    // A configured id takes precedence and is not stored.
    _userId = _config.accountId.empty() ? StoredRandomId(_preferences, "platform.account_id") : _config.accountId;
    onDone(SignInStatus::Success);
  }));
}

std::string LocalGameServices::UserName() const {
  return IsSignedIn() ? "Local player" : "";
}

void LocalGameServices::OpenSnapshot(const std::string&, engine::Callback<bool> onDone) {
  AnswerLater(onDone, AreSnapshotsAvailable());
}

void LocalGameServices::ReadSnapshot(const std::string& name, engine::Callback<bool, const std::string&> onBytes) {
  const bool available = AreSnapshotsAvailable();
  // The bytes are read now and delivered later, so a commit in between does not change this
  // answer.
  AnswerLater(onBytes, available, available ? _preferences.GetString(SnapshotKey(_userId, name)) : std::string());
}

void LocalGameServices::CommitSnapshot(const std::string& name, Snapshot snapshot, engine::Callback<bool> onDone) {
  const bool available = AreSnapshotsAvailable();
  if (available) {
    // Only the bytes are kept. The answer means that memory took them; the storage gets them when
    // the frame ends.
    _preferences.SetString(SnapshotKey(_userId, name), std::move(snapshot.bytes));
    _preferences.Flush();
  }
  AnswerLater(onDone, available);
}

std::string LocalGameServices::SnapshotKey(const std::string& userId, const std::string& name) {
  return "platform.snapshot." + userId + "." + name;
}

}  // namespace platform::simulation
