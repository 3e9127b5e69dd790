/*
 * Checks when the consent window asks and how its answer is kept. IsAsked relaunches in the given
 * country and opens the window itself, while saved values outlive the relaunch, so each call
 * depends on the answers before it.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/profile/consent/user_consent_controller.h"
#include "support/harness.h"

namespace game::profile {
namespace {

class Consent : public testing::Test {
 protected:
  bool IsAsked(const std::string& country) {
    game.Quit();
    game.Platform().device.country = country;
    game.LaunchBlank();
    Assets::Instantiate<UserConsentController>("UserConsent/UserConsent")->Init();
    game.Step();
    return game.IsVisible("AgreeButton");
  }

  support::Harness game;
};

TEST_F(Consent, IsAskedOnlyInTheListedCountriesAndUntilAnswered) {
  for (const char* country : {"US", "PT", "SE"}) EXPECT_FALSE(IsAsked(country)) << country;
  for (const char* country : {"DE", "GB"}) EXPECT_TRUE(IsAsked(country)) << country;
  // This answers the window that the last IsAsked call, for GB, left open.
  game.Tap("RejectButton");
  EXPECT_EQ(game.SavedText("gdrp_consent"), "Refusal");
  EXPECT_FALSE(game.IsVisible("AgreeButton"));
  EXPECT_FALSE(IsAsked("DE"));
}

TEST_F(Consent, ReadsAStoredStateInAnyCaseAndAsksAgainAfterNonsense) {
  game.SetSaved("gdrp_consent", "CONSENT");
  EXPECT_FALSE(IsAsked("FR"));
  game.Quit();
  // A word that is no known state counts as no answer.
  game.SetSaved("gdrp_consent", "perhaps");
  game.Platform().device.language = platform::SystemLanguage::Russian;
  ASSERT_TRUE(IsAsked("FR"));
  EXPECT_EQ(game.TextOf("AgreeButton"), "Разрешить");
  game.Tap("AgreeButton");
  EXPECT_TRUE(GdprConsent::GetGdprConsent());

  // The later refusal overrides the consent just given by the button.
  UserConsentController::Instance()->AppTrackingTransparencyResponse("denied");
  EXPECT_FALSE(GdprConsent::GetGdprConsent());
}

}  // namespace
}  // namespace game::profile
