/*
 * Exchanges the whole game with the server as a form of JSON texts, and decides by save id whether
 * the server's copy should replace the local one. Updates drive a pending download first and then
 * a postponed upload, and one waiting flag lets just one of the two be in flight. A downloaded
 * copy is held until the game has loaded, then compared, offered in a dialog, and taken when that
 * dialog has closed. While a newer copy is held or offered, uploads are refused, since they would
 * overwrite it. Taking a copy rewrites the local documents, commits them and restarts the game.
 */
#include "game/shell/services/cloud_save_controller.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/board/generators/game_screen.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/http_client.h"
#include "game/profile/main_game_field.h"
#include "game/profile/save_status.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/ui/dialogs/common/cloud_save_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

using profile::HttpClient;
using side_events::BoardActivitiesController;

constexpr int kRepeats = 3;
constexpr float kSecondsBetweenLooksForUser = 60;

std::string UserId() {
  return App().AuthorizationManager().GetUserId();
}

bool CanSend() {
  return HttpClient::Instance().IsEnabled() && !UserId().empty();
}

// The activities that keep a document, in the order of the server's fields.
struct Activity {
  // Names the form field of the upload, while `text` points to the member that holds the same
  // document after a download. One list thus serves both directions, and a new activity needs its
  // entry here as well as its member in CloudSaveData.
  const char* field;
  std::string CloudSaveData::*text;
  Ref<profile::SavedDocument> document;
};

// Board activities are not in this list because their upload depends on IsEnable; CollectSave and
// ReplaceGame handle them separately.
std::vector<Activity> Activities() {
  return {{"tournaments", &CloudSaveData::tournaments, tournaments::TournamentsController::Instance()},
          {"merge_activities", &CloudSaveData::merge_activities, events::MergeActivitiesController::Instance()},
          {"battle_pass_activities", &CloudSaveData::battle_pass_activities,
           events::BattlePassActivitiesController::Instance()},
          {"armor_activities", &CloudSaveData::armor_activities, side_events::ArmorActivitiesController::Instance()}};
}

// The game is as new as its newest document. With 41 in the profile, 40 in the field and 43 in the
// tournaments the result is 43, so a server copy with 43 is not newer and one with 44 is.
int LocalSaveId() {
  int saveId = std::max(Player().saveId, Player().GetMainGameField().saveId);
  for (const Activity& activity : Activities()) saveId = std::max(saveId, activity.document->saveId);
  return saveId;
}

platform::WebFields CollectSave() {
  platform::WebFields form{{"user_id", UserId()},
                           {"save_field", board::BoardScreen().GetSaveForCloud().json},
                           {"save_profile", Player().GetSaveForCloud().json}};
  for (const Activity& each : Activities()) form.emplace_back(each.field, each.document->GetSaveForCloud().json);
  if (BoardActivitiesController::IsEnable()) {
    form.emplace_back("board_activities", BoardActivitiesController::Instance()->GetSaveForCloud().json);
  }
  form.emplace_back("save_id", std::to_string(LocalSaveId()));
  return form;
}

// Parses the text into a document that is thrown away, just to learn whether it can be read. A
// missing one becomes a DataError too, so that OnLoaded has one kind of failure to handle.
template <class Document>
void RequireReadable(const std::string& text) {
  Document document;
  if (!ReadDocument(text, document)) throw DataError({}, "a document is missing");
}

// Gives none when the server has no copy. Throws DataError for one that is damaged, as taking it would wipe the game.
std::optional<CloudSaveData> ReadReply(const std::string& reply) {
  if (Trim(reply).empty()) return std::nullopt;
  Value root = Value::ParseJson(reply);
  if (root.IsNull()) return std::nullopt;
  if (!root.IsRecord()) root.Fail("the reply is not an object");
  // Null fields are removed before reading, so they count as absent and the optional members keep
  // their defaults.
  std::erase_if(root.Items(), [](const Value& field) { return field.IsNull(); });

  CloudSaveData data;
  ReadValue(root, data);
  // A reply without a save id leaves the default 0 and so counts as no copy, before its documents
  // are looked at.
  if (data.save_id <= 0) return std::nullopt;
  RequireReadable<profile::User>(data.save_profile);
  RequireReadable<profile::GameFields::MainGameField>(data.save_field);
  return data;
}

// Taking the server's copy never costs the player energy, crystals or stars. `ReadReply` has vouched for the text.
std::string GetProfileSaveWithMaxResources(const std::string& cloudProfileSave) {
  using profile::User;
  User cloud;
  ReadDocument(cloudProfileSave, cloud);
  // Each balance is compared on its own. With 20 energy and 500 crystals in the cloud against 35
  // and 300 on the device, the result has 35 and 500.
  for (const auto balance : {&User::countEnergy, &User::countCrystals, &User::countStar}) {
    cloud.*balance = std::max(cloud.*balance, Player().*balance);
  }
  return cloud.GetSaveForCloud().json;
}

}  // namespace

// The names must match the form fields that CollectSave sends. All are optional, so an absent one
// leaves an empty text or an id of 0.
void CloudSaveData::Describe(Fields<CloudSaveData>& fields) {
  fields.Optional("user_id", &CloudSaveData::user_id);
  fields.Optional("save_field", &CloudSaveData::save_field);
  fields.Optional("save_profile", &CloudSaveData::save_profile);
  fields.Optional("tournaments", &CloudSaveData::tournaments);
  fields.Optional("merge_activities", &CloudSaveData::merge_activities);
  fields.Optional("battle_pass_activities", &CloudSaveData::battle_pass_activities);
  fields.Optional("armor_activities", &CloudSaveData::armor_activities);
  fields.Optional("board_activities", &CloudSaveData::board_activities);
  fields.Optional("save_id", &CloudSaveData::save_id);
}

void CloudSaveController::OnUpdate() {
  // The download goes first: if it starts now, it sets the waiting flag and the postponed save
  // below is dropped.
  TryLoad();
  if (_needWaitFrameToSave) Save(false);
}

void CloudSaveController::OnGameLoaded() {
  _gameLoaded = true;
  // The reply may have come before the game was loaded; OnLoaded then only stored it, and it is
  // compared here.
  TryApplyCloudSave();
}

void CloudSaveController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Save(false);
}

void CloudSaveController::Save(bool needWaitFrame) {
  // Assigned before the checks, so Save(false) also uses up a postponed save, and a refused one is
  // not tried again in the next update.
  _needWaitFrameToSave = needWaitFrame;
  if (needWaitFrame || !CanUpload()) return;
  // Success and failure share this handler, because either way the upload is over and the next
  // request may go.
  const HttpClient::Reply onDone{this, [this](const std::string&) { _waitingForResponse = false; }};
  HttpClient::Instance().StartPostRequest("save_mobile.php", CollectSave(), onDone, onDone, kRepeats);
  _waitingForResponse = true;
}

bool CloudSaveController::CanUpload() const {
  if (_isStopped || _waitingForResponse || !CanSend() || !Player().IsSaveAvailableForCloud()) return false;
  // The offered copy is tested separately because the device's own save id may meanwhile have
  // caught up with it, and the player is still going to receive it.
  if (_offeredSave || IsCloudSaveNewer()) return false;
  const Ref<MainScene> scene = App().MainScene();
  return scene && scene->GameScreen && scene->GameScreen->IsSaveAvailableForCloud();
}

void CloudSaveController::Remove() {
  if (!CanSend()) return;
  HttpClient::Instance().StartPostRequest("remove_mobile_save.php", {{"user_id", UserId()}}, {}, {}, kRepeats);
}

void CloudSaveController::ForceLoadSave() {
  if (UserId().empty()) return Log::Assert("the cloud save has no user to load for");
  // Owed first, so that it is not lost when a request is in flight.
  _needLoadSave = true;
  // If Load cannot send because a request is in flight, the zero delay makes TryLoad try again
  // from the next update on.
  _delayTryLoad = 0;
  Load();
}

void CloudSaveController::TryLoad() {
  if (!_needLoadSave) return;
  _delayTryLoad -= Time::Delta();
  if (_delayTryLoad > 0) return;
  if (CanSend()) return Load();
  // Without a server or a user the next look is 60 seconds away, instead of in every update.
  _delayTryLoad = kSecondsBetweenLooksForUser;
}

void CloudSaveController::Load() {
  if (_waitingForResponse || !CanSend()) return;
  // Cleared on sending and not on success, so a download that fails is not repeated until
  // ForceLoadSave asks for one.
  _needLoadSave = false;
  _waitingForResponse = true;
  HttpClient::Instance().StartPostRequest(
      "load_mobile.php", {{"user_id", UserId()}}, {this, &CloudSaveController::OnLoaded},
      {this, [this](const std::string&) { _waitingForResponse = false; }}, kRepeats);
}

void CloudSaveController::OnLoaded(const std::string& reply) {
  _waitingForResponse = false;
  try {
    // A throw leaves the previously stored copy in place, while a reply without a copy clears it.
    _cloudSaveData = ReadReply(reply);
  } catch (const DataError& error) {
    Log::Assert("the cloud save is unreadable: {}", error.what());
  }
  if (_gameLoaded) TryApplyCloudSave();
}

bool CloudSaveController::IsCloudSaveNewer() const {
  return _cloudSaveData && _cloudSaveData->save_id > LocalSaveId();
}

void CloudSaveController::TryApplyCloudSave() {
  if (_isStopped || !IsCloudSaveNewer()) return;
  // A later download replaces the offered copy, but the dialog is opened just for the first. The
  // player sees one notice and gets the latest copy.
  const bool wasOffered = std::exchange(_offeredSave, _cloudSaveData).has_value();
  if (!wasOffered) TryOpenCloudSaveDialog(0);
}

bool CloudSaveController::TryOpenCloudSaveDialog(float delay) {
  const auto retry = [this] { return TryOpenCloudSaveDialog(ui::DialogsController::kQueuedDelay); };
  if (Dialogs().QueueIfBusy({this, retry})) return true;
  if (const auto notice = Dialogs().Open<ui::CloudSaveDialog>(ui::TypeDialog::CloudSave, delay)) {
    // The copy is taken when the notice has finished hiding, not when it opens.
    notice->OnHideComplete.Add({this, &CloudSaveController::TakeOfferedSave});
  }
  return true;
}

void CloudSaveController::TakeOfferedSave() {
  CloudSaveData documents = _offeredSave.value();
  // The balances must be merged before ReplaceGame, which overwrites the player they are read
  // from.
  documents.save_profile = GetProfileSaveWithMaxResources(documents.save_profile);
  ReplaceGame(documents);
}

void CloudSaveController::ReplaceGame(const CloudSaveData& documents) {
  // Comes first, so that a half-replaced game can be neither uploaded nor compared with the
  // server's copy again.
  StopUntilRestart();
  Analytics().MakeBrokenProgress();
  Player().GetMainGameField().ChangeSave(documents.save_field);
  Player().ChangeSave(documents.save_profile);
  for (const Activity& activity : Activities()) activity.document->ChangeSave(documents.*activity.text);
  BoardActivitiesController::Instance()->ChangeSave(documents.board_activities);
  // The new run must start from what the disk holds, not from the store's memory alone: otherwise a game that ends
  // before the next write gets through comes back as it was. A write that fails keeps every change for the next one,
  // and the new run's screen says that the game is not being saved.
  profile::SaveStatus::CommitNow();
  App().RestartGame(true);
}

}  // namespace game::shell
