#pragma once

#include "platform/config.h"
#include "platform/game_services.h"
#include "platform/preferences.h"

namespace platform::simulation {

// An account that exists only on this machine. Its random id and its snapshots are kept in the preferences.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(Preferences& preferences, const Config& config) : _preferences(preferences), _config(config) {}

  void SignIn(SignInMode mode, engine::Callback<SignInStatus> onDone) override;
  bool IsSignedIn() const override { return !_userId.empty(); }
  std::string UserId() const override { return _userId; }
  std::string UserName() const override;

  void OpenSnapshot(const std::string& name, engine::Callback<bool> onDone) override;
  void ReadSnapshot(const std::string& name, engine::Callback<bool, const std::string&> onBytes) override;
  void CommitSnapshot(const std::string& name, Snapshot snapshot, engine::Callback<bool> onDone) override;

  // Where the bytes of an account's snapshot are kept.
  static std::string SnapshotKey(const std::string& userId, const std::string& name);

 private:
  bool AreSnapshotsAvailable() const { return IsSignedIn() && !_config.fail.snapshot; }

  Preferences& _preferences;
  const Config& _config;
  std::string _userId;
};

}  // namespace platform::simulation
