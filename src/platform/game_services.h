#pragma once

#include <string>

#include "engine/core/callback.h"

namespace platform {

enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

// A small saved game that the account carries from device to device.
struct Snapshot {
  // Empty in a snapshot that was never committed.
  std::string bytes;
  std::string description;
  double playedSeconds = 0;
};

// The player's account with the platform. Each request is answered exactly once, in a later frame.
class GameServices {
 public:
  enum class SignInMode { Silent, Interactive };

  virtual ~GameServices() = default;

  virtual void SignIn(SignInMode mode, engine::Callback<SignInStatus> onDone) = 0;
  virtual bool IsSignedIn() const = 0;
  // Both are empty until the player is signed in.
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;

  // A snapshot is opened before it is read or committed; of two conflicting versions, the longer played wins. The
  // first argument of the answer tells whether the step succeeded.
  virtual void OpenSnapshot(const std::string& name, engine::Callback<bool> onDone) = 0;
  virtual void ReadSnapshot(const std::string& name, engine::Callback<bool, const std::string&> onBytes) = 0;
  virtual void CommitSnapshot(const std::string& name, Snapshot snapshot, engine::Callback<bool> onDone) = 0;
};

}  // namespace platform
