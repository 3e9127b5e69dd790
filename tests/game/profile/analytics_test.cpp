/*
 * Checks what the game reports to its analytics services by reading the records of a fake one:
 * session starts, the first launch, the user id and advertising revenue. Some tests launch more
 * than once on the same saved data, so what an earlier launch stored affects the next.
 */
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"

namespace game::profile {
namespace {

using platform::AnalyticsParameter;
using platform::AnalyticsService;
using testing::ElementsAre;

using AnalyticsTest = support::GameTest;

// One start for the launch and one for each of the three PassTime calls make four.
TEST_F(AnalyticsTest, ASessionStartsWithTheGameAndWithEachReturnOfFocus) {
  game.Launch(0);
  for (int i = 0; i < 3; ++i) game.PassTime(1);
  EXPECT_EQ(game.Platform().analytics.Events("session_started").size(), 4u);
}

TEST_F(AnalyticsTest, OnlyTheFirstLaunchIsANewInstallation) {
  auto& starts = game.Platform().analytics.starts;
  for (const bool isUpdate : {false, true}) {
    // Without this the second round would also find the first launch's start.
    starts.clear();
    game.Launch(0);
    ASSERT_EQ(starts.count(AnalyticsService::Third), 1u);
    EXPECT_THAT(starts.find(AnalyticsService::Third)->second,
                ElementsAre(AnalyticsParameter{"first_activation_as_update", isUpdate}));
    game.Quit();
  }
}

TEST_F(AnalyticsTest, TheUserIdOutlivesARestart) {
  Start();
  EXPECT_EQ(Analytics().GetUserId(), "analytics-user");
  // The service would now give another id, so the old one can only come from what the game kept.
  game.Platform().analytics.userId = "asked again";
  App().RestartGame(false);
  game.Wait(0.5);
  EXPECT_EQ(Analytics().GetUserId(), "analytics-user");
  EXPECT_EQ(game.Platform().analytics.starts.count(AnalyticsService::Primary), 1u);
}

TEST_F(AnalyticsTest, AllThreeServicesHearOfAdvertisingRevenue) {
  game.Launch(0);
  support::FakeAnalytics& reports = game.Platform().analytics;
  App().OnUserAdRevenue(0.25f, "buy_energy", "rewarded");
  EXPECT_THAT(reports.Events("ad_revenue_usd").at(0).parameters,
              ElementsAre(AnalyticsParameter{"usd", 0.25}, AnalyticsParameter{"placement", "buy_energy"}));
  EXPECT_EQ(reports.Events("ad_impression").at(0).service, AnalyticsService::Second);

  // The second service gets an ordinary event, while the other two get a record of the
  // AdImpression kind.
  std::vector<AnalyticsService> impressions;
  for (const platform::AnalyticsRecord& record : reports.records) {
    if (record.kind == platform::AnalyticsRecord::Kind::AdImpression) impressions.push_back(record.service);
  }
  EXPECT_THAT(impressions, ElementsAre(AnalyticsService::Primary, AnalyticsService::Third));
}

}  // namespace
}  // namespace game::profile
