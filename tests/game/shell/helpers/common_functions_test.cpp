/*
 * Exercises a set of free helper functions, from text and price parsing to curves, selection,
 * masks, fades and web pages. Pure functions are checked against tables of inputs and results. The
 * others act on scene objects or on shared input and selection state, so the order of calls within
 * a test matters. The web page test builds its own harness because it has to set the site address
 * before launch.
 */
#include "game/shell/helpers/common_functions.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/harness.h"

namespace game::shell {
namespace {

using namespace CommonFunctions;

using CommonFunctionsTest = support::EngineTest;

// Points count as equal within 0.01 units, which absorbs float rounding; the listener prints the
// actual point when a match fails.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

TEST_F(CommonFunctionsTest, TimeStringShowsTheTwoLargestUnits) {
  const std::pair<double, const char*> cases[] = {{-5, "00:00"},     {HUGE_VAL, "00:00"}, {59.9, "00:59"},
                                                  {60, "1m 00s"},    {3599, "59m 59s"},   {3725, "1h 02m"},
                                                  {86'400, "1d 0h"}, {90'000, "1d 1h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeString(seconds), text);
}

// Only letters after the amount are returned as the currency. A code in front still steers the
// reading: "KWD 1.490" gives 1.49 with an empty currency. The code must match as a whole word, so
// "1,490 KWDX" falls back to thousands and gives 1490.
TEST_F(CommonFunctionsTest, ParsePriceTellsThousandsFromCents) {
  // A currency of three decimals, named before or after the amount, makes its last mark before three digits the
  // decimal one. The Iraqi dinar is written whole, and a second number has no say in the first one's marks.
  const std::tuple<const char*, float, const char*> cases[] = {{"4,99 EUR", 4.99f, "EUR"},
                                                               {"$0.99", 0.99f, ""},
                                                               {"$4.99", 4.99f, ""},
                                                               {"1 234,56 €", 1234.56f, ""},
                                                               {"$1,234.56", 1234.56f, ""},
                                                               {"1,234.56 USD", 1234.56f, "USD"},
                                                               {"12.345,67 EUR", 12345.67f, "EUR"},
                                                               {"¥1,200", 1200, ""},
                                                               {"1.234.567 Rp", 1234567, "Rp"},
                                                               {"1\u00a0490\u00a0руб.", 1490, "руб"},
                                                               {"1.490 KWD", 1.49f, "KWD"},
                                                               {"KWD 1.490", 1.49f, ""},
                                                               {"2,500 BHD", 2.5f, "BHD"},
                                                               {"OMR 0.990", 0.99f, ""},
                                                               {"12.345 JOD", 12.345f, "JOD"},
                                                               {"TND12,345", 12.345f, ""},
                                                               {"1,490.000 KWD", 1490, "KWD"},
                                                               {"1 490,000 KWD", 1490, "KWD"},
                                                               {"1.490.000 IQD", 1490000, "IQD"},
                                                               {"IQD 1,490", 1490, ""},
                                                               {"1.490 IQD", 1490, "IQD"},
                                                               {"1.49 KWD", 1.49f, "KWD"},
                                                               {"KWD 1 490.500", 1490.5f, ""},
                                                               {"KWD 0.990 1.990", 0.99f, ""},
                                                               {"1,490 KWDX", 1490, "KWDX"},
                                                               {"5. EUR", 5, ""},
                                                               {"free", 0, ""}};
  // Forty nines are close to 1e40, while a float ends near 3.4e38.
  const std::string tooLong = std::string(40, '9') + " USD";
  EXPECT_EQ(ParsePrice(tooLong).amount, 0) << "digits beyond a float's range are no amount";
  for (const auto& [text, amount, currency] : cases) {
    EXPECT_FLOAT_EQ(ParsePrice(text).amount, amount) << text;
    EXPECT_EQ(ParsePrice(text).currency, currency) << text;
  }
}

TEST_F(CommonFunctionsTest, SmallSumsAndTexts) {
  // The sign of a member is ignored, so -18 counts as 18 and the result is positive.
  EXPECT_EQ(GCD({12, -18, 30}), 6);
  EXPECT_THROW(GCD(std::vector<int>{}), std::invalid_argument);
  for (const auto& [from, to] : {std::pair{7, 5}, {8, 10}, {-13, -10}}) EXPECT_EQ(RoundToNearestFive(from), to);
  // The result is the shorter turn with its sign: from 350 to 10 is 20 forward, not 340 back.
  EXPECT_FLOAT_EQ(GetDeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(GetDeltaAngle(10, 350), -20);
  // 900 s is 0.25 h, and the result keeps one decimal.
  EXPECT_FLOAT_EQ(SecondsToHours(900), 0.2f);
  EXPECT_EQ(GetCountStringDividedByDot(1234567, "."), "1.234.567");
  EXPECT_EQ(GetCountStringDividedByDot(123, "."), "123");
  // Escaping works on UTF-8 bytes, so é becomes two escapes, and a space becomes %20 rather than a
  // plus.
  EXPECT_EQ(EscapeURL("a b+é&\n"), "a%20b%2B%C3%A9%26%0A");
}

TEST_F(CommonFunctionsTest, FlyCurveBowsSidewaysFromTheMiddle) {
  // Both inner control points sit at the middle, pushed sideways by 0.2 of the distance: 0.2 * 100
  // = 20. An angle of -90 puts them on the positive y side here.
  EXPECT_THAT(BuildFlyCurve({0, 0}, {100, 0}, -90, 0.2f),
              testing::ElementsAre(IsAt(0, 0), IsAt(50, 20), IsAt(50, 20), IsAt(100, 0)));
  // With equal ends there is no direction to bow from, and all four points must stay on the spot.
  EXPECT_THAT(BuildFlyCurve({3, 4}, {3, 4}, 90, 0.2f), testing::Each(IsAt(3, 4)));
}

TEST_F(CommonFunctionsTest, ControlPointsOffTheScreenAreShiftedOrClamped) {
  // The screen spans x from -320 to 220 here.
  const Ref<SceneObject> space = Make(R"(<Object pos="100 0" scale="2"/>)");
  const std::vector<Vec2> curve{{900, 0}, {215, 30}, {200, 30}, {900, 0}};

  std::vector<Vec2> shifted = curve;
  ShiftCurveControlPointsToScreenCenterIfOutOfScreen(shifted, space, 10);
  // With a margin of 10 the right limit is 210, so the inner point at 215 moves to the screen
  // centre, which is -50 in this space: (0 - 100) / 2. The end points stay at 900, since only
  // inner points are corrected.
  EXPECT_THAT(shifted, testing::ElementsAre(IsAt(900, 0), IsAt(-50, 0), IsAt(200, 30), IsAt(900, 0)));

  std::vector<Vec2> clamped = curve;
  // Margins of 300 on both sides need 600 units, but the screen is 540 wide here. No valid range
  // is left, so the curve stays as it was.
  ClampCurveControlPointsToVisibleScreen(clamped, space, 300);
  EXPECT_EQ(clamped, curve);
  // Here only the offending coordinate changes: x goes from 215 to 210 and y stays 30.
  ClampCurveControlPointsToVisibleScreen(clamped, space, 10);
  EXPECT_THAT(clamped[1], IsAt(210, 30));
}

TEST_F(CommonFunctionsTest, TheFirstPressedItemKeepsTheSlotWhileItLives) {
  const Ref<SceneObject> first = SceneObject::Create("First");
  const Ref<SceneObject> second = SceneObject::Create("Second");
  SelectItem(first);
  SelectItem(second);
  // Second never got the slot, so releasing it must not free the one held by first.
  UnselectItem(second);
  EXPECT_EQ(GetSelectItem(), first);
  // First is destroyed without being unselected; its death alone opens the slot.
  DestroyImmediate(first);
  SelectItem(second);
  EXPECT_EQ(GetSelectItem(), second);
}

TEST_F(CommonFunctionsTest, ATaggedButtonDoesNotCountAsTouched) {
  const Ref<SceneObject> button = Make("<Object><Button/></Object>");
  EXPECT_FALSE(IsTouchOverButton());
  Input::Select(button);
  EXPECT_TRUE(IsTouchOverButton());
  // The button is still selected, so the tag alone changes the answer.
  button->SetTag("skip_check");
  EXPECT_FALSE(IsTouchOverButton());
}

TEST_F(CommonFunctionsTest, TiesAFigureButNotItsRootToAMask) {
  // The child is inactive on purpose: hidden parts have to receive the mask settings too.
  const Ref<SceneObject> person = Make(R"(<Object><Image/><Object active="false"><Image/></Object></Object>)");
  SetStencilIDPerson(person, 8);
  SetStencilComparisonPerson(person, StencilComparison::NotEqual);
  const MaskTest test = person->Child(0).Get<Image>()->GetMaterial().maskTest;
  // NotEqual means drawing only where the mask is absent, hence outside and not inside.
  EXPECT_EQ(std::tuple(test.id, test.drawsInside, test.drawsOutside), std::tuple(8, false, true));
  EXPECT_EQ(person->Get<Image>()->GetMaterial().maskTest.id, 0);
}

TEST_F(CommonFunctionsTest, FadesOutlinesAndShadowsAfterTheDelay) {
  const Ref<SceneObject> root = Make(R"(<Object><Object><Text outline="4" shadow="0 -2"/></Object></Object>)");
  const Ref<Text> label = root->GetInChildren<Text>();
  // The fade waits 0.5 s and then takes 0.2 s, so nothing has changed at 0.4 s and it is finished
  // by 0.8 s. The label's own alpha is left alone.
  SetAlphaForTextEffects(root, 0.25f, true, 0.2f, 0.5f);
  StepSeconds(0.4);
  EXPECT_EQ(label->OutlineColor().a, 1);
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(label->OutlineColor().a, 0.25f);
  EXPECT_FLOAT_EQ(label->ShadowColor().a, 0.25f);
  EXPECT_EQ(label->Alpha(), 1);
}

TEST(WebPagesTest, OpenInThePlayersLanguage) {
  support::Harness game;
  game.Platform().config.siteAddress = "https://site.example/";
  game.LaunchBlank();
  // The device language changes after launch and between the two calls, so it is read at each
  // opening. Belarusian gets the Russian page.
  game.Platform().device.language = platform::SystemLanguage::Japanese;
  OpenPrivacyPolicy();
  game.Platform().device.language = platform::SystemLanguage::Belarusian;
  OpenTermsOfServer();
  EXPECT_THAT(game.Platform().host.openedUrls,
              testing::ElementsAre("https://site.example/privacy/fennimark/privacy_jp.html",
                                   "https://site.example/terms_of_use/fennimark/terms_of_use_ru.html"));
}

}  // namespace
}  // namespace game::shell
