#include "engine/ui/image.h"
#include "game/support/widget_test.h"
#include "game/ui/buttons/buy_crystals_button.h"
#include "game/ui/buttons/toggle_button.h"

namespace game::ui {
namespace {

using ToggleAndPriceTest = WidgetTest;

TEST_F(ToggleAndPriceTest, ATapFlipsTheSwitch) {
  const auto toggle = MakeFrom<ToggleButton>(R"(<Object extends="Kit/ToggleButton">
    <ButtonEventHandler _playSound="false" _playVibration="false"/></Object>)");
  toggle->Init(true);
  toggle->SwitchState.Add({&game, [this](bool isOn) { calls += isOn ? "on" : "off"; }});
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
  button->SetPrice(25);
  EXPECT_TRUE(game.IsVisible("Icon"));
  EXPECT_TRUE(game.ShowsText("25"));
}

}  // namespace
}  // namespace game::ui
