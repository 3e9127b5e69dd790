/*
 * Keeps a user id in a named snapshot of the platform's game services and passes it to the sign-in
 * provider. The work is a chain of callbacks: open the snapshot, read its bytes, parse them, then
 * hand over the id. Empty or unreadable contents branch off to writing a new snapshot with the
 * provider's present id. No state is held between the steps; each gets what it needs from the
 * callback's arguments or from the app.
 */
#include "game/shell/services/google_play_games_save.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/profile/sign_in/google_play_games_provider.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "platform/game_services.h"
#include "platform/services.h"

namespace game::shell::GooglePlayGamesSave {
namespace {

constexpr const char* kSnapshotName = "save_data";

struct SaveData {
  // The name is part of the stored JSON. If it changed, snapshots already written would read as
  // having no id.
  static void Describe(Fields<SaveData>& fields) { fields.Optional("_masterId", &SaveData::_masterId); }

  std::string _masterId;
};

void Log(std::string_view message) {
  LogInfo("[GooglePlayGamesSave] {}", message);
}

std::string StatusName(bool succeeded) {
  return succeeded ? "Success" : "Failure";
}

// Packs three bytes into 24 bits and cuts them into four 6-bit digits, with = for those that a
// short last group cannot fill. The single byte M (0x4D) gives the digits 19 and 16, so TQ==. The
// cast to uint8_t keeps bytes above 127 from spreading their sign over the other bits.
std::string ToBase64(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    uint32_t bits = 0;
    for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0u);
    for (size_t i = 0; i < 4; ++i) text += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

Ref<profile::IAuthorizationProviders> Provider() {
  return App().AuthorizationManager().GetProviderByType(profile::TypeAuthorizationProvider::GooglePlayGames);
}

void CreateAndSaveNewSnapshot() {
  Log("Creating new snapshot...");
  const platform::Snapshot snapshot{.bytes = ToValue(SaveData{Provider()->GetUserId()}).ToJson(),
                                    .description = "Initial save",
                                    .playedSeconds = Player().playTimeFromStartGame};
  // Holds the snapshot by value, since the callback may run after this function has returned. The
  // id in it is the one from before the opening.
  const auto commit = [snapshot](bool wasOpened) {
    if (!wasOpened) return;
    platform::Get().gameServices.CommitSnapshot(kSnapshotName, snapshot, [](bool wasCommitted) {
      if (wasCommitted) Log("Initial snapshot created");
    });
  };
  platform::Get().gameServices.OpenSnapshot(kSnapshotName, Unowned(commit));
}

void LoadFromBytes(const std::string& bytes) {
  SaveData save;
  try {
    const Value root = Value::ParseJson(bytes);
    if (root.IsNull()) Log("SaveData is null, creating default save");
    // A null root is logged above and ends here too, as does a number, text or list: whatever is
    // not an object is replaced by a new snapshot.
    if (!root.IsRecord()) return CreateAndSaveNewSnapshot();
    ReadValue(root, save);
  } catch (const DataError&) {
    return CreateAndSaveNewSnapshot();
  }
  Log("Save loaded. Save:" + save._masterId);

  const Ref<profile::IAuthorizationProviders> provider = Provider();
  // Must be read before SetSafeUserId, or the comparison at the end could not notice a change of
  // user.
  const std::string idBefore = provider->GetUserId();
  provider->SetSafeUserId(save._masterId);
  if (const auto games = provider.As<profile::GooglePlayGamesProvider>()) games->OnAuthorizationCompleted();
  Log("GooglePlayGamesId master id = :" + provider->GetUserId());
  // The copy under this id has not been looked at yet, and the next upload would overwrite it.
  if (provider->GetUserId() != idBefore) App().CloudSaveController().ForceLoadSave();
}

void OnDataLoaded(bool succeeded, const std::string& bytes) {
  Log("OnDataLoaded status = " + StatusName(succeeded));
  // A failed read is kept apart from an empty one. Only the empty one starts a new snapshot, so a
  // read error does not overwrite a stored id.
  if (!succeeded) return;
  if (bytes.empty()) {
    Log("GooglePlayGamesLogin data is null. First Save");
    return CreateAndSaveNewSnapshot();
  }
  Log("GooglePlayGamesLogin data = " + ToBase64(bytes));
  LoadFromBytes(bytes);
}

void OnSavedGameOpened(bool succeeded) {
  Log("OnSavedGameOpened status = " + StatusName(succeeded));
  if (succeeded) platform::Get().gameServices.ReadSnapshot(kSnapshotName, Unowned(&OnDataLoaded));
}

}  // namespace

void TryLoadSaveInfo() {
  Log("TryLoadSaveInfo");
  platform::Get().gameServices.OpenSnapshot(kSnapshotName, Unowned(&OnSavedGameOpened));
}

}  // namespace game::shell::GooglePlayGamesSave
