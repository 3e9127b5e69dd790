/*
 * Loads, starts and steps the player's saved profile, and holds its plain settings and counters.
 * The constructor makes the sub-records, Load fills a profile from its document, and Init then
 * applies the time away, loads the board record and starts the features in turn. Until Init has
 * got that far there is no board record, which OnUpdate tolerates and GetMainGameField refuses
 * with an exception. The setters share one shape: change the field, tell listeners or analytics
 * where there are any, then ask for a save.
 */
#include "game/profile/user.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/hud/daily_rewards/daily_rewards.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/main_game_field.h"
#include "game/shell/main_controller.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/store/offer_of_the_day.h"
#include "game/store/offers/offers.h"
#include "game/store/sale_data.h"
#include "platform/device.h"

namespace game {

// Looks the profile up through App() on each call; nothing is cached here.
profile::User& Player() {
  return App().User();
}

}  // namespace game

namespace game::profile {

// The quoted text names the entry in the document and is separate from the member, so a member can
// be renamed in code as long as its text stays the same.
void User::Describe(Fields<User>& fields) {
  fields.Base<SavedDocument>();  // The time stamp has its place further down.
  fields.Optional("gameVersion", &User::gameVersion);
  fields.Optional("userLevel", &User::userLevel);
  fields.Optional("countGameLaunches", &User::countGameLaunches);
  fields.Optional("currentVersionGame", &User::currentVersionGame);
  fields.Optional("soundEnabled", &User::soundEnabled);
  fields.Optional("musicEnabled", &User::musicEnabled);
  fields.Optional("vibrationEnabled", &User::vibrationEnabled);
  fields.Optional("helpEnabled", &User::helpEnabled);
  fields.Optional("currentLocationId", &User::currentLocationId);
  fields.Optional("countCrystals", &User::countCrystals);
  fields.Optional("countStar", &User::countStar);
  fields.Optional("countEnergy", &User::countEnergy);
  fields.Optional("energyMultiplier", &User::energyMultiplier);
  fields.Optional("delayBetweenShortActivities", &User::delayBetweenShortActivities);
  fields.Optional("delayBetweenMiddleActivities", &User::delayBetweenMiddleActivities);
  fields.Optional("delayBetweenLongActivities", &User::delayBetweenLongActivities);
  fields.Optional("timeStamp", &User::timeStamp);
  fields.Optional("timer43200", &User::timer43200);
  fields.Optional("timeForEnergyRegenerate", &User::timeForEnergyRegenerate);
  fields.Optional("advertisingCoolDownForInfoPanel", &User::advertisingCoolDownForInfoPanel);
  fields.Optional("blockingTimeForEnergyPurchasesForAdvertising", &User::blockingTimeForEnergyPurchasesForAdvertising);
  fields.Optional("countEnergyPurchasesForCoins", &User::countEnergyPurchasesForCoins);
  fields.Optional("counterInterstitial", &User::counterInterstitial);
  fields.Optional("countShowRateDialog", &User::countShowRateDialog);
  fields.Optional("playTimeFromStartGame", &User::playTimeFromStartGame);
  fields.Optional("playTimeFromStartLocation", &User::playTimeFromStartLocation);
  fields.Optional("countCompleteTasks", &User::countCompleteTasks);
  fields.Optional("needShowBanner", &User::needShowBanner);
  fields.Optional("latestPurchases", &User::latestPurchases);
  fields.Optional("flags", &User::flags);
  fields.Optional("internetUserData", &User::internetUserData);
  fields.Optional("dailyRewards", &User::dailyRewards);
  fields.Optional("dailyTasks", &User::dailyTasks);
  fields.Optional("balloonAdventure", &User::balloonAdventure);
  fields.Optional("academy", &User::academy);
  fields.Optional("offers", &User::offers);
  fields.Optional("saleData", &User::saleData);
  fields.Optional("offerOfTheDay", &User::offerOfTheDay);
}

// The profile comes back without its board record, so Init still has to run on it.
std::unique_ptr<User> User::Load() {
  return LoadDocument<User>();
}

// The sub-records are made here and not in Init, because the accessors in the header dereference
// them without a test.
User::User()
    : TimedDocument({.key = SaveKey, .reportName = "user", .fields = FieldsOf<User>()}),
      internetUserData(std::make_shared<profile::InternetUserData>()),
      dailyRewards(std::make_shared<hud::DailyRewards>()),
      dailyTasks(std::make_shared<hud::DailyTasks>()),
      balloonAdventure(std::make_shared<side_events::BalloonAdventure>()),
      academy(std::make_shared<side_events::Academy>()),
      offers(std::make_shared<store::Offers>()),
      saleData(std::make_shared<store::SaleData>()),
      offerOfTheDay(std::make_shared<store::OfferOfTheDay>()) {}

// Defined here because the header only declares MainGameField, and the unique_ptr that owns it
// needs the complete type to delete it.
User::~User() = default;

void User::Init() {
  // No play runs up a debt, so one in the save is damage; the game goes on from nothing.
  for (int* balance : {&countCrystals, &countStar, &countEnergy}) *balance = std::max(*balance, 0);
  // Has to come first, as the next line reads the result through TimeFromLastSave().
  CalculateTimeFromLastSave();
  // The flags mark this step as time from before loading, not as a return to focus. The board
  // record is not loaded yet, so a listener to OnUpdateTime that asks for it during this step gets
  // the exception from GetMainGameField.
  UpdateTime(TimeFromLastSave(), true, false);
  gameVersion = platform::kApplicationVersion;
  Save(false);
  _mainGameField = GameFields::MainGameField::Load();
  dailyRewards->Init();
  dailyTasks->Init();
  balloonAdventure->Init();
  internetUserData->Init();
  saleData->Init();
  offers->ValidationOffers();
  SendUserLevel();
  // Set last, so that IsSaveAvailableForCloud stays false while the steps above run, and also if
  // one of them throws.
  _wasInitialized = true;
}

void User::OnUpdate() {
  TimedDocument::OnUpdate();
  // Updates may arrive before Init has loaded the board record; the profile's own step still runs
  // then.
  if (_mainGameField) _mainGameField->OnUpdate();
}

void User::RemoveSave() {
  // Throws when the board record is not loaded, and then the profile's own save is left in place
  // as well.
  GetMainGameField().RemoveSave();
  TimedDocument::RemoveSave();
}

GameFields::MainGameField& User::GetMainGameField() const {
  if (!_mainGameField) throw std::logic_error("the board record is not loaded yet");
  return *_mainGameField;
}

void User::SetEnableSound(bool enable) {
  soundEnabled = enable;
  Save(true);
}

void User::SetEnableMusic(bool enable) {
  musicEnabled = enable;
  // Raised after the field is set, so listeners that call GetEnableMusic get the new value.
  OnChangedEnableMusic.Raise();
  Save(true);
}

void User::SetEnableVibration(bool enable) {
  vibrationEnabled = enable;
  Save(true);
}

void User::SetEnableHelp(bool enable) {
  helpEnabled = enable;
  Save(true);
}

void User::IncrementCountGameLaunches() {
  ++countGameLaunches;
  Save(true);
}

void User::SetNewVersionGame(int version) {
  currentVersionGame = version;
  Save(true);
}

void User::IncrementCountShowRateDialog() {
  ++countShowRateDialog;
  Save(true);
}

void User::IncrementCountCompleteTasks() {
  ++countCompleteTasks;
  Save(true);
}

void User::SetNeedShowBanner(int value) {
  needShowBanner = value;
  // Analytics gets a yes or no: 1 is reported as true, while 0 and the undecided -1 both become
  // false.
  Analytics().SetCustomProperty("banner_enabled", value == 1);
  Save(true);
}

}  // namespace game::profile
