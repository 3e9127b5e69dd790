/*
 * Checks the player's profile: identity, balances, prices, flags, timers and levels. Load patches
 * the saved profile before launching, so a test can start from chosen values, and returns the live
 * player. Changes are then watched on three sides: the fields, the listeners and the fake
 * analytics. Several tests set fields directly to reach states that the methods would not produce,
 * and call UpdateTime by hand, where the two flags tell a load or a return of focus from an
 * ordinary frame.
 */
#include "game/profile/user.h"

#include "game/castle/locations/location_settings.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/main_game_field.h"
#include "game/support/game_test.h"
#include "game/support/launch_services.h"

namespace game::profile {
namespace {

using platform::AnalyticsParameter;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UserTest : public support::GameTest {
 protected:
  User& Load(std::string_view json = "{}") {
    // Must come before the launch, which reads the profile. The default patch changes nothing.
    game.PatchSaved("profile", json);
    support::LaunchServices(game);
    return Player();
  }

  support::FakeAnalytics& Reports() { return game.Platform().analytics; }
  // Throws, and so fails the test, if the property was not reported or is no integer.
  int64_t Reported(std::string_view property) { return std::get<int64_t>(Reports().Property(property).value()); }
};

TEST_F(UserTest, ANewPlayerGetsAnIdentityAndKeepsIt) {
  game.Platform().device.country = "IT";
  support::LaunchServices(game);
  // The first write comes before the identity is filled in, and the next frame writes that.
  const Value first = Value::ParseJson(game.Platform().preferences.GetString("profile"));
  EXPECT_EQ(first.At("saveId").AsInt(), 1);
  EXPECT_EQ(first.At("internetUserData").At("userName").AsText(), "");
  game.Step();
  const Value profile = game.Saved("profile");
  EXPECT_EQ(profile.At("saveId").AsInt(), 2);
  // The number of fields and the places of these two are fixed here, so adding or moving a saved
  // field shows up in this test.
  EXPECT_EQ(profile.Items().size(), 39u);
  EXPECT_EQ(profile.Items().at(0).Key(), "saveId");
  EXPECT_EQ(profile.Items().at(17).Key(), "timeStamp");
  const Value& identity = profile.At("internetUserData");
  EXPECT_EQ(identity.At("userName").AsText(), "Player");
  EXPECT_EQ(identity.At("region").AsText(), "it");
  EXPECT_NE(identity.At("avatarName").AsText(), "");
  EXPECT_EQ(game.Saved("main_game_field").At("sizeStorage").AsInt(), 5);

  Player().InternetUserData().SetUserName("Wren");
  Player().InternetUserData().SetAvatarName("PeasantMale_1");
  // The region was settled at the first launch, so another country must not change it. The
  // avatar's name comes back in lower case.
  game.Platform().device.country = "FI";
  game.Quit();
  support::LaunchServices(game);
  EXPECT_EQ(Player().InternetUserData().GetUserName(), "Wren");
  EXPECT_EQ(Player().InternetUserData().GetAvatarName(), "peasantmale_1");
  EXPECT_EQ(Player().InternetUserData().GetRegion(), "it");
  EXPECT_EQ(Player().GetCountGameLaunches(), 2);
}

TEST_F(UserTest, RemovingTheSaveEmptiesBothDocumentsForGood) {
  Load(R"({"countStar": 9})").RemoveSave();
  // Each of these steps would normally lead to a write; after the removal none of them may bring a
  // document back.
  Player().IncrementCountStar(1, true);
  Player().GetMainGameField().Save(false);
  game.Step();
  game.Quit();
  EXPECT_EQ(game.SavedText("profile"), "");
  EXPECT_EQ(game.SavedText("main_game_field"), "");
}

TEST_F(UserTest, EnergyComesBackUpToTheMaximum) {
  User& user = Load();
  const struct {
    int energy;
    double gathered, elapsed;
    int expectedEnergy;
    // One unit takes 120 seconds: 100 and 19.5 are just short, 100 and 20 give one. From 99, the
    // 250 seconds are worth two units but only one fits. At or above 100 nothing changes, so 120
    // is not cut down. The huge time is worth over eight billion units, more than a 32-bit integer
    // holds, and must still end at 100. A negative time is ignored.
    double expectedGathered;
  } cases[] = {
      {50, 100, 19.5, 50, 119.5}, {50, 100, 20, 51, 0},  {99, 110, 140, 100, 10}, {100, 10, 500, 100, 10},
      {120, 0, 500, 120, 0},      {40, 0, 1e12, 100, 0}, {50, 30, -500, 50, 30},
  };
  for (const auto& each : cases) {
    user.countEnergy = each.energy;
    user.timeForEnergyRegenerate = each.gathered;
    user.UpdateTime(each.elapsed, false, true);
    EXPECT_EQ(std::pair(user.countEnergy, user.timeForEnergyRegenerate),
              std::pair(each.expectedEnergy, each.expectedGathered));
  }
  // The last row leaves 50 energy and 30 gathered seconds: 90 to the next unit, and 50 units of
  // 120 seconds less those 30 to the full.
  EXPECT_EQ(user.GetTimeForEnergyRegenerate(), 90);
  EXPECT_EQ(user.GetTimeToFullRegenerateEnergy(), 50 * 120 - 30);
}

TEST_F(UserTest, AnOverdraftOfEnergySpendsWhatThereIs) {
  User& user = Load(R"({"countEnergy": 3})");
  std::vector<int> spent;
  user.OnDecrementEnergy.Add({&game, [&](int amount) { spent.push_back(amount); }});
  user.DecrementCountEnergy(5, true);
  EXPECT_THAT(game.TakeErrors(), SizeIs(1));
  // Listeners hear the 3 that were really spent, not the 5 asked for.
  EXPECT_THAT(spent, ElementsAre(3));
  EXPECT_EQ(user.countEnergy, 0);
  EXPECT_EQ(Reported("energy"), 3);
  EXPECT_THAT(Reports().Events("out_of_energy"), SizeIs(1));

  user.WasOpenedMoreGames();
  // At 99 the mark for opened games stays; the step to 120 clears it.
  user.AddEnergy(99, true);
  EXPECT_TRUE(user.GetWasOpenedMoreGames());
  user.AddEnergy(21, true);
  EXPECT_FALSE(user.GetWasOpenedMoreGames());
  EXPECT_EQ(user.countEnergy, 120);
}

TEST_F(UserTest, SpendingCrystalsIsHeardAndReported) {
  User& user = Load(R"({"countCrystals": 25})");
  // The launch makes reports too, and they would hide whether the next two calls make any.
  Reports().records.clear();
  user.DecrementCountCrystals(0, "nothing", true);
  // A negative balance is refused without a report: the 25 are still there, since spending 10
  // leaves 15.
  user.SetCountCrystals(-1, true);
  EXPECT_THAT(Reports().records, IsEmpty());

  user.DecrementCountCrystals(10, "speed_up_factory", true);
  EXPECT_EQ(Reported("crystals"), 15);
  const platform::AnalyticsRecord payment = Reports().records.back();
  EXPECT_EQ(payment.kind, platform::AnalyticsRecord::Kind::VirtualPayment);
  EXPECT_EQ(payment.name, "speed_up_factory");
  EXPECT_THAT(payment.parameters, testing::Contains(AnalyticsParameter{"price", 10}));

  EXPECT_TRUE(user.IsHaveCountCrystals(15));
  // Asking for more than there is also plays the sound counted below.
  EXPECT_FALSE(user.IsHaveCountCrystals(16));
  game.Step(2);
  EXPECT_EQ(game.Platform().audio.Count("sounds/spend_cristal"), 1);
  EXPECT_EQ(game.Platform().audio.Count("sounds/not_enough_crystals"), 1);

  // Only 15 are left, so the balance stops at 0 and an error is logged.
  user.DecrementCountCrystals(20, "burst_bubble", false);
  EXPECT_THAT(game.TakeErrors(), SizeIs(1));
  EXPECT_EQ(user.countCrystals, 0);
}

TEST_F(UserTest, OnlyGainedStarsCountTowardsTheDailyTasks) {
  User& user = Load();
  std::vector<int> gained;
  int labelUpdates = 0;
  user.OnIncrementCountStart.Add({&game, [&](int count) { gained.push_back(count); }});
  user.OnChangeStarCount.Add({&game, [&](bool) { ++labelUpdates; }});
  user.SetCountStar(500, true);
  user.IncrementCountStar(5, false);
  user.DecrementCountStar(100, true);
  // The first 500 count as gained because the player starts from 0. The loss of 100 is not told
  // here.
  EXPECT_THAT(gained, ElementsAre(500, 5));
  // The call with false changes the balance silently, so two of the three changes reach the label.
  EXPECT_EQ(labelUpdates, 2);
  EXPECT_EQ(Reported("star"), 405);
}

TEST_F(UserTest, TheEnergyPriceRisesWithEachRefillAndFallsEveryTwelveHours) {
  User& user = Load(R"({"timer43200": 43000})");
  EXPECT_EQ(user.GetCostPurchasingEnergyWithCoins(), 0);
  // Until this flag is set the refill costs nothing.
  user.SetFlag("buy_energy");
  std::vector<int> prices;
  for (int i = 0; i < 5; ++i) {
    prices.push_back(user.GetCostPurchasingEnergyWithCoins());
    user.OnBuyingEnergyWithCoins();
  }
  // The price doubles with each refill and stops at 80.
  EXPECT_THAT(prices, ElementsAre(10, 20, 40, 80, 80));

  user.UpdateTime(30000, false, true);
  EXPECT_EQ(user.GetCostPurchasingEnergyWithCoins(), 10);
  // The timer counts up to 43200 and keeps the rest: 43000 and 30000 less 43200 is 29800.
  EXPECT_NEAR(user.timer43200, 29800, 0.1);
}

TEST_F(UserTest, TheLastTenPurchasesAreKept) {
  User& user = Load();
  EXPECT_FALSE(user.IsPayer());
  for (int i = 1; i <= 11; ++i) user.SavePurchase(std::to_string(i));
  EXPECT_THAT(user.latestPurchases, SizeIs(10));
  // The eleventh purchase pushes out the oldest, so the list now begins with the second.
  EXPECT_EQ(user.latestPurchases.front(), "2");
  EXPECT_EQ(user.GetLastPurchaseSku(), "11");
}

TEST_F(UserTest, FlagsKeepTheirPlaceAndTellOfEachChange) {
  User& user = Load();
  user.ClearAllFlag();
  std::vector<std::string> changed;
  user.OnChangeFlag.Add({&game, [&](const std::string& name) { changed.push_back(name); }});
  user.SetFlag("store", "first");
  user.SetFlag("seen", false);
  // Setting a flag again replaces its value in place, so it stays in front of the later one.
  user.SetFlag("store", "second");
  EXPECT_EQ(user.flags.front()._value, "second");
  // A flag set to false is still a flag; its value is the text False. Names are case-sensitive.
  EXPECT_TRUE(user.IsHaveFlag("seen"));
  EXPECT_FALSE(user.IsHaveFlag("Seen"));
  EXPECT_EQ(user.GetFlagString("seen"), "False");

  user.ClearFlag("missing");
  // The argument refers to the name inside the very flag being removed, and listeners must still
  // get it intact.
  user.ClearFlag(user.flags.front()._name);
  user.ClearAllFlag();
  // The missing flag told nobody, and clearing all tells once, with an empty name.
  EXPECT_THAT(changed, ElementsAre("store", "seen", "store", "store", ""));
}

TEST_F(UserTest, FlagsCount) {
  User& user = Load();
  for (int i = 0; i < 3; ++i) user.AddDeltaToFlag("ad_revenue", 0.25f);
  // A missing flag counts as 0. Quarters are exact in binary, so the text has no rounding tail.
  EXPECT_EQ(user.GetFlagString("ad_revenue"), "0.75");
  EXPECT_EQ(user.AddDeltaToFlag("count", -2), -2);
  EXPECT_EQ(user.GetFlagInt("count"), -2);

  user.SetFlag("seen", true);
  // The value is the text True and no number, so each of the two reads gives 0 and logs an error.
  EXPECT_EQ(user.GetFlagInt("seen"), 0);
  EXPECT_EQ(user.GetFlagFloat("seen"), 0);
  EXPECT_THAT(game.TakeErrors(), SizeIs(2));
}

TEST_F(UserTest, CountdownsEndOnceAndTimeAwayIsNotPlayTime) {
  User& user = Load();
  int ends = 0;
  const Action count{&game, [&] { ++ends; }};
  user.blockingTimeForEnergyPurchasesForAdvertising = 60;
  user.SetAdvertisingCoolDownForInfoPanel(70);
  user.SetDelayBetweenLongActivity(10);
  user.dailyTasks->time = 80;
  user.UnlockedPurchaseOfEnergyForAdvertising.Add(count);
  user.OnChangeAdvertisingCoolDownForInfoPanel.Add(count);
  user.dailyTasks->OnTimeIsUp.Add(count);

  const double played = user.GetPlayTimeFromStartGame();
  user.UpdateTime(100, false, true);
  // The three countdowns ended in the first step and must not end again. The blocking time stays
  // at 60 less 100 and sinks no further, while the delay stops at 0.
  user.UpdateTime(100, true, false);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(user.GetBlockingTimeForEnergyPurchasesForAdvertising(), -40);
  EXPECT_TRUE(user.CheckAvailableBuyingEnergyWithAdvertising());
  EXPECT_EQ(user.GetDelayBetweenLongActivity(), 0);
  // One step was a return of focus and the other a load, so neither counts as play.
  EXPECT_EQ(user.GetPlayTimeFromStartGame(), played);
}

TEST_F(UserTest, TimersOfManyDaysStillMoveFrameByFrame) {
  User& user = Load(R"({"delayBetweenLongActivities": 604800, "playTimeFromStartGame": 1000000})");
  // 600 frames make 10 seconds. Near a million a float has steps of 0.0625, so adding a sixtieth
  // would be rounded away and the timers would stand still; they need double precision.
  for (int frame = 0; frame < 600; ++frame) user.UpdateTime(1.0f / 60, false, false);
  EXPECT_NEAR(user.GetDelayBetweenLongActivity(), 604790, 0.01);
  EXPECT_NEAR(user.GetPlayTimeFromStartGame(), 1000010, 0.01);
}

TEST_F(UserTest, TheLevelFollowsTheLocation) {
  User& user = Load();
  user.SetCurrentLocationId(2);
  user.IncrementUserLevel();
  // Location 2 starts at 200 and one step makes 201. Moving to location 3 sets 300, whatever was
  // reached before.
  EXPECT_EQ(user.GetUserLevel(), 201);
  user.SetCurrentLocationId(3);
  user.UpdateUserLevelAfterTransitionLocation();
  EXPECT_THAT(Reports().Events("set_user_level").back().parameters, ElementsAre(AnalyticsParameter{"level", 300}));

  user.SetLocationCompleted(3);
  EXPECT_TRUE(user.IsCurrentLocationComplete());
  EXPECT_FALSE(user.IsLastLocationComplete());

  // Set directly to get past the setter. 0 is brought up to 1 and 17 down to 16, each with one
  // logged error.
  user.currentLocationId = 0;
  EXPECT_EQ(user.GetCurrentLocationId(), 1);
  user.currentLocationId = 17;
  EXPECT_FALSE(user.CheckAvailableNextLocation());
  EXPECT_EQ(user.currentLocationId, 16);
  EXPECT_THAT(game.TakeErrors(), SizeIs(2));
  user.SetLocationCompleted(16);
  EXPECT_TRUE(user.IsLastLocationComplete());
}

TEST_F(UserTest, ABuildTakesItsStarsAndRaisesTheLevel) {
  Start();
  User& user = Player();
  const auto path = Assets::Load<castle::LocationObjectSettings>("Locations/Location_01/BuildObjects/path");
  // One star short: the build is refused and leaves no flag.
  user.SetCountStar(path->GetCost() - 1, true);
  EXPECT_FALSE(user.BuildObject(*path));
  EXPECT_FALSE(user.IsHaveFlag("location_1_path"));

  user.IncrementCountStar(3, true);
  EXPECT_TRUE(user.BuildObject(*path));
  EXPECT_TRUE(user.IsHaveFlag("location_1_path"));
  // Three more stars make two above the cost, and those two are left.
  EXPECT_EQ(user.GetCountStar(), 2);
  EXPECT_EQ(user.GetUserLevel(), 101);
  ASSERT_THAT(Reports().Events("build_object"), SizeIs(1));
  EXPECT_THAT(Reports().Events("build_object")[0].parameters,
              ElementsAre(AnalyticsParameter{"location_id", "1"}, AnalyticsParameter{"object_name", "path"}));

  user.SaveSpecialStayLocationObject(1, "path", "swept");
  EXPECT_EQ(user.GetFlagString("location_1_path_special_stay"), "swept");
  user.RemoveBuildFlag(*path);
  EXPECT_FALSE(user.IsHaveFlag("location_1_path"));
  // Removing the build flag takes the special stay saved under the same object with it.
  EXPECT_FALSE(user.IsHaveSpecialStayLocationObject(1, "path"));
}

}  // namespace
}  // namespace game::profile
