/*
 * Holds the state of a dice-board run and carries it from generation to its end. GenerateActivity
 * builds the board and waits for participation, ResolvePendingRoll pays out a stored roll,
 * CloseLastChance moves LastChance to Finished, and TryDisable moves Finished to Disable. These
 * methods change the fields first, then save, then raise the events, so listeners read the new
 * state. Settings are loaded on demand and kept.
 */
#include "game/side_events/journey/board_activity.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/events/activities_controller.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/rewards/reward_data.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/side_events/journey/board_activity_settings.h"
#include "game/store/offers/offers.h"
#include "platform/random_id.h"

namespace game::side_events {
namespace {

constexpr std::string_view kSettingsPath = "Data/BoardActivities/CastleJourney/CastleJourneySettings";
constexpr double kSecondsPerHour = 3600;
constexpr int kDieFaces = 6;

// A Custom reward goes into the box as count separate items, and the box is refreshed once after
// the loop. An item that is not found adds nothing. Other types are applied to the player
// directly.
void Grant(const BoardReward& reward) {
  if (reward.type != profile::TypeReward::Custom) return Player().ApplyReward({reward.type, reward.count}, true);
  const auto item = merge::MergeController::Instance().GetItemSettings(reward.itemGroup, reward.itemName);
  const auto box = Strip().BoxController();
  for (int i = 0; item && i < reward.count; ++i) box->AddItemData(item);
  box->UpdateBoxItem(true);
}

}  // namespace

// purchaseInProgress, _isPresenting and _zeroDialogOpen are not described here, so they belong to
// the live object and start as false in a new one.
void BoardActivity::Describe(Fields<BoardActivity>& fields) {
  fields.Optional("typeState", &BoardActivity::typeState);
  fields.Optional("runId", &BoardActivity::runId);
  fields.Optional("remainingTime", &BoardActivity::remainingTime);
  fields.Optional("participationAccepted", &BoardActivity::participationAccepted);
  fields.Optional("needOpenInfoDialog", &BoardActivity::needOpenInfoDialog);
  fields.Optional("needForceOpenDialog", &BoardActivity::needForceOpenDialog);
  fields.Optional("wasShownForceAboutDialog", &BoardActivity::wasShownForceAboutDialog);
  fields.Optional("moveCount", &BoardActivity::moveCount);
  fields.Optional("position", &BoardActivity::position);
  fields.Optional("keys", &BoardActivity::keys);
  fields.Optional("rollSequence", &BoardActivity::rollSequence);
  fields.Optional("cells", &BoardActivity::cells);
  fields.Optional("chests", &BoardActivity::chests);
  fields.Optional("claimedChestIds", &BoardActivity::claimedChestIds);
  fields.Optional("purchaseReceipts", &BoardActivity::purchaseReceipts);
  fields.Optional("pendingRoll", &BoardActivity::pendingRoll);
  fields.Optional("hasPendingRoll", &BoardActivity::hasPendingRoll);
  fields.Optional("route", &BoardActivity::route);
}

void BoardActivity::NormalizePendingRoll() {
  // The flag decides: a roll without it is dropped. The flag without a roll is left alone, and
  // ResolvePendingRoll throws on it.
  if (!hasPendingRoll) pendingRoll.reset();
}

std::optional<BoardRollResult> BoardActivity::TryRollDice(int number) {
  if (number < 1 || number > kDieFaces) throw std::out_of_range("number");
  return std::nullopt;
}

std::optional<BoardRollResult> BoardActivity::TryRoll() {
  // The bound passed is 7, one above the last face. Range has to leave it out, as TryRollDice
  // throws on a 7.
  return TryRollDice(Random::Range(1, kDieFaces + 1));
}

// ---- Settings

Ref<BoardActivitySettings> BoardActivity::GetSettings() const {
  // A load that gives null is not remembered, so the next call tries again.
  if (!_settings) _settings = Assets::Load<BoardActivitySettings>(kSettingsPath);
  return _settings;
}

Ref<events::EventOfferSettings> BoardActivity::GetOfferSettings() const {
  // GetSettings has to be called before _settings is read, because it is what fills the member.
  return GetSettings() ? _settings->offer : nullptr;
}

int BoardActivity::GetCountMovesByDifficultyTask(int difficulty) const {
  return GetSettings() ? _settings->GetCountMovesByDifficultyTask(difficulty) : 0;
}

// ---- The run

void BoardActivity::GenerateActivity() {
  const Ref<BoardActivitySettings> settings = GetSettings();
  if (!settings) return;
  // Validation comes before the first assignment, so a refusal leaves no half-built run behind.
  if (const auto problems = settings->Validate(); !problems.empty()) {
    return LogError("Castle Journey: {}", fmt::join(problems, "; "));
  }

  cells = settings->GenerateBoard([] { return Random::Source().NextDouble(); });
  chests.clear();
  for (int i = 0; i < std::ssize(settings->chests); ++i) chests.push_back(settings->chests[i]->CreateSnapshot(i));
  route = settings->GetRoute();
  runId = platform::RandomId();

  // 48 hours make 172800 seconds.
  remainingTime = DurationHours * kSecondsPerHour;
  moveCount = StartingMoves;
  position = keys = rollSequence = 0;
  pendingRoll.reset();
  claimedChestIds.clear();
  hasPendingRoll = _isPresenting = _zeroDialogOpen = false;
  participationAccepted = needForceOpenDialog = wasShownForceAboutDialog = false;
  needOpenInfoDialog = true;
  typeState = TypeState::AwaitingParticipation;

  Save();
  App().ActivitiesController().OnEnableCastleJourney();
  NotifyAll();
}

// True means that no roll is left pending, whether one was paid or there was none.
bool BoardActivity::ResolvePendingRoll() {
  if (!hasPendingRoll) return true;
  if (!pendingRoll) throw std::logic_error("Missing pending board roll.");

  for (const BoardReward& reward : pendingRoll->rewards) Grant(reward);
  // The final position replaces the old one, while keys add up: 2 held and 1 in the roll make 3.
  position = pendingRoll->finalPosition;
  keys += pendingRoll->keys;
  claimedChestIds.insert(claimedChestIds.end(), pendingRoll->chestIds.begin(), pendingRoll->chestIds.end());
  // The roll is cleared before the save and the events, so that neither sees as pending a roll
  // whose rewards have been granted.
  pendingRoll.reset();
  hasPendingRoll = false;

  Save();
  OnChangeMoveCount.Raise();
  OnChangeBoard.Raise();
  return true;
}

bool BoardActivity::CloseLastChance() {
  if (typeState != TypeState::LastChance || IsBusy()) return false;
  typeState = TypeState::Finished;
  needOpenInfoDialog = true;
  needForceOpenDialog = false;
  Save();
  NotifyAll();
  return true;
}

void BoardActivity::TryDisable() {
  // Anything but a finished run is left alone, which also makes a second call harmless. A purchase
  // under way holds the run open until a later call.
  if (typeState != TypeState::Finished || purchaseInProgress) return;
  typeState = TypeState::Disable;
  needOpenInfoDialog = needForceOpenDialog = false;
  moveCount = 0;
  Save();
  App().ActivitiesController().OnDisableCastleJourney();
  Player().Offers().RemoveCastleJourneyOffer();
  NotifyAll();
}

void BoardActivity::ForceDisable() {
  if (IsBusy()) return;
  // Finished is set only to pass the check in TryDisable, so this works from any state. IsBusy has
  // already ruled out a purchase, hence the run cannot get stuck in Finished here.
  typeState = TypeState::Finished;
  TryDisable();
}

bool BoardActivity::HasAppliedPurchase(const std::string& transactionId) const {
  // An empty id never counts as applied, even if the list were to hold one.
  return !transactionId.empty() && std::ranges::count(purchaseReceipts, transactionId) > 0;
}

void BoardActivity::SetPurchaseInProgress(bool value) {
  purchaseInProgress = value;
  Save();
}

int BoardActivity::GetLastChance() const {
  return typeState == TypeState::LastChance ? 0 : typeState == TypeState::Finished ? 1 : -1;
}

void BoardActivity::SetNeedOpenInfoDialog(bool value) {
  needOpenInfoDialog = value;
  Save();
  OnChangeNeedOpenInfoDialog.Raise();
}

void BoardActivity::SetNeedForceOpenDialog(bool value) {
  needForceOpenDialog = value;
  Save();
}

void BoardActivity::Save() {
  // Instance gives null when a restart is pending and no controller was made, and the save is then
  // skipped.
  if (const auto controller = BoardActivitiesController::Instance()) controller->Save(true);
}

void BoardActivity::NotifyAll() {
  OnChangeState.Raise();
  OnChangeMoveCount.Raise();
  OnChangeBoard.Raise();
  OnChangeNeedOpenInfoDialog.Raise();
}

}  // namespace game::side_events
