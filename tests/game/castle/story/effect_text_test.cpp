/*
 * Plays lines through the EffectText of the NewLocation dialog preview and looks at the letters
 * written, the fitted width and the call at the end. Time moves by Wait, so what is seen depends
 * on the sum of the waits.
 */
#include "game/castle/story/effect_text.h"

#include "engine/text/text.h"
#include "game/support/game_test.h"

namespace game::castle {
namespace {

class EffectTextTest : public support::GameTest {
 protected:
  void SetUp() override {
    game.LaunchBlank();
    line = game.Preview("Dialogs/NewLocation/Line")->Get<EffectText>();
    letters = line->Node().GetInChildren<Text>();
  }

  Ref<EffectText> line;
  Ref<Text> letters;
  int ends = 0;
};

TEST_F(EffectTextTest, WritesFiveLettersASecondAndFadesTheNextOneIn) {
  EXPECT_FLOAT_EQ(line->Play("Замок", 1080, 1, {game, [this] { ++ends; }}), 2.45f);
  game.Wait(1.4);
  EXPECT_EQ(letters->GetText(), "");
  game.Wait(0.55);
  // Writing takes the last second of the 2.45, from 1.45 on. At 1.95 s that makes 2.5 letters: two
  // whole, and the third about half opaque, near 80 in hex.
  EXPECT_THAT(letters->GetText(), testing::MatchesRegex("За<color=#ffffff[5-9A][0-9A-F]>м</color>"));
  EXPECT_EQ(ends, 0);
  game.Wait(0.6);
  EXPECT_EQ(letters->GetText(), "Замок");
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(game.Get("RightCap")->WorldPosition().x, letters->Node().WorldRect().max.x, 1);
}

TEST_F(EffectTextTest, ALongLineShrinksToFit) {
  line->Play("The Uncommonly Long Gallery", 700, 0);
  EXPECT_LE(line->Node().Size().x, 650);
  EXPECT_GT(line->Node().Size().x, 600);
}

TEST_F(EffectTextTest, AnEmptyLineStillEnds) {
  line->Play("", 1080, 0, {game, [this] { ++ends; }});
  game.Wait(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace game::castle
