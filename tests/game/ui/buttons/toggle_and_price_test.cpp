/*
 * Checks a toggle switch and two price buttons through what the player sees. The toggle is tapped
 * and reports its new state through an event. The crystal button switches between free and priced,
 * and the real-money button listens to its offer until the store price is known.
 */
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "game/events/offers/offer_settings.h"
#include "game/support/widget_test.h"
#include "game/ui/buttons/buy_crystals_button.h"
#include "game/ui/buttons/purchase/buy_real_button.h"
#include "game/ui/buttons/toggle_button.h"

namespace game::ui {
namespace {

using ToggleAndPriceTest = WidgetTest;

TEST_F(ToggleAndPriceTest, ATapFlipsTheSwitch) {
  const auto toggle = MakeFrom<ToggleButton>(R"(<Object extends="Kit/ToggleButton">
    <ButtonEventHandler _playSound="false" _playVibration="false"/></Object>)");
  toggle->Init(true);
  toggle->SwitchState.Add({&game, [this](bool isOn) { calls += isOn ? "on" : "off"; }});
  // The switch starts on, so a single tap must report only off. The knob then rests half its own
  // width left of the centre.
  game.Tap("Knob");
  game.Wait(0.4);
  EXPECT_EQ(calls, "off");
  EXPECT_FLOAT_EQ(Part("Knob").LocalPosition().x, -Part("Knob").Size().x / 2);
  EXPECT_EQ(Part("Track").Get<Image>()->Grayscale(), 1);
}

TEST_F(ToggleAndPriceTest, APriceComesBackAfterFree) {
  const auto button = Make<BuyCrystalsButton>("Kit/BuyCrystalsButton");
  button->SetFree();
  EXPECT_FALSE(game.IsVisible("Icon"));
  // Setting a price has to bring back the icon that the free state hid, not just change the text.
  button->SetPrice(25);
  EXPECT_TRUE(game.IsVisible("Icon"));
  EXPECT_TRUE(game.ShowsText("25"));
}

TEST_F(ToggleAndPriceTest, APaidButtonShowsThePriceOnceTheStoreReportsIt) {
  Assets::AddFile("Test/Offer.json", R"({"$type": "ProductOfferSettings", "_typeOffer": "Product", "_sku": "test.offer",
    "_priceInDollars": 1.99, "_defaultPrice": 20, "_marker": "Crystals", "_product": {"TypeProduct": "Crystal", "Count": 100}})");
  const auto offer = Assets::Load<events::OfferSettings>("Test/Offer");
  const auto waiting = Make<BuyRealButton>("Kit/BuyRealButton");
  waiting->Init(offer);
  // A repeated Init must not leave a second subscription behind: once the price has arrived, the
  // event has to be empty.
  waiting->Init(offer);
  EXPECT_FALSE(game.ShowsText("$1.99"));
  offer->Init("$1.99");
  EXPECT_TRUE(game.ShowsText("$1.99"));
  EXPECT_TRUE(offer->OnInitialize.IsEmpty());

  const auto priced = Make<BuyRealButton>("Kit/BuyRealButton");
  // The offer already knows its price here, so the button shows it at once and has no reason to
  // subscribe.
  priced->Init(offer);
  EXPECT_EQ(priced->Node().GetInChildren<Text>()->GetText(), "$1.99");
  EXPECT_TRUE(offer->OnInitialize.IsEmpty());
}

}  // namespace
}  // namespace game::ui
