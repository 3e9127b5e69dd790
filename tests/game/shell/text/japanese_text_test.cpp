#include "engine/text/text.h"
#include "game/shell/text/japanese_text_helper.h"
#include "game/shell/text/text_extensions.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

using enum platform::SystemLanguage;

class JapaneseTextTest : public support::EngineTest {
 protected:
  // Holds five full-width characters a line.
  Ref<Text> label = Make(R"(<Object size="210 200"><Text size="40" minSize="20" wrap="true"/></Object>)")->Get<Text>();
};

TEST_F(JapaneseTextTest, BreaksOnlyWhereTheRulesAllow) {
  const std::pair<const char*, const char*> cases[] = {
      {"あいうえお", "あいうえお"},
      {"あいうえおかきくけこさ", "あいうえお\nかきくけこ\nさ"},
      {"あいうえお。", "あいうえ\nお。"},
      {"あいうケーー", "あいう\nケーー"},
      {"あいうえ「お」", "あいうえ\n「お」"},
      {"あいう１２３", "あいう\n１２３"},
      {"あい\nうえおかきく", "あい\nうえおかき\nく"},
      {"１２３４５６", "１２３４５\n６"},
      {"あいう<color=#f00>えおか</color>き", "あいう<color=#f00>えお\nか</color>き"},
      {"<size=80>あいう</size>え", "<size=80>あい\nう</size>え"},
  };
  for (const auto& [source, broken] : cases) EXPECT_EQ(JapaneseTextHelper::Wrap(source, label), broken);
  EXPECT_FALSE(JapaneseTextHelper::CanSeparate("…", "—"));

  label->SetWrap(false);
  EXPECT_EQ(JapaneseTextHelper::Wrap("あいうえおかき", label), "あいうえおかき");
}

TEST_F(JapaneseTextTest, CharactersKnowTheTagsAroundThem) {
  const auto characters = JapaneseTextHelper::GetCharacters("</i><B><size=9>か\u3099</b>x<u>", true);
  ASSERT_EQ(characters.size(), 5u);
  EXPECT_EQ(characters[0].Value, "か\u3099");
  EXPECT_EQ(characters[0].OpeningTags, "<B><size=9>");
  EXPECT_EQ(characters[0].ClosingTags, "</size></b>");
  EXPECT_EQ(characters[1].OpeningTags, "<size=9>");
}

TEST_F(JapaneseTextTest, ABestFitLabelShrinksRatherThanLeaveAShortLine) {
  label->SetBestFit(true);
  SetLocalizedText(label, "あいうえおかきく", Japanese);
  Step(2);
  EXPECT_EQ(label->GetText(), "あいうえおかきく");
  EXPECT_NEAR(label->BestFitMaxSize(), 210 / 8, 1);

  // No longer squeezed onto one line, but held to the size at which its first line of six still fits.
  SetLocalizedText(label, "あいうえおかきくけこ", Japanese);
  EXPECT_EQ(label->GetText(), "あいうえおか\nきくけこ");
  EXPECT_NEAR(label->BestFitMaxSize(), 210 / 6, 1) << "at 40, six characters would not hold on the first line";
  EXPECT_EQ(label->GetLayout().Lines().size(), 2u);

  SetLocalizedText(label, "あいう\nえお", Japanese);
  EXPECT_EQ(label->BestFitMaxSize(), 40) << "short lines keep the largest size";

  SetLocalizedText(label, "あいうえおかきく", Japanese);
  SetLocalizedText(label, "plain", English);
  EXPECT_EQ(label->BestFitMaxSize(), 40);
}

// Its lines were found at a smaller size than best fit would take; at that size they would wrap again, inside a word.
TEST_F(JapaneseTextTest, ABestFitLabelKeepsTheLinesItWasBrokenInto) {
  label->SetBestFit(true);
  SetLocalizedText(label, "あいうえおかきくけこ", Japanese);
  Step(2);
  EXPECT_EQ(label->GetText(), "あいうえおか\nきくけこ");
  EXPECT_EQ(label->GetLayout().Lines().size(), 2u);
  EXPECT_LE(label->GetLayout().Size().x, 210);

  SetLocalizedText(label, "plain", English);
  EXPECT_EQ(label->BestFitMaxSize(), 40);
}

// Broken for six characters a line, the number would be drawn at the largest size, five a line, and split in two.
TEST_F(JapaneseTextTest, ABestFitLabelNeverSplitsTheNumberOfALineItWasBrokenInto) {
  label->SetBestFit(true);
  SetLocalizedText(label, "あ１２３４５６", Japanese);
  Step(2);
  EXPECT_EQ(label->GetText(), "あ\n１２３４５６");
  const auto& lines = label->GetLayout().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].end - lines[1].begin, 6u) << "the digits stay together";
}

TEST_F(JapaneseTextTest, AResizeBreaksAgainButNeverBringsAnOldTextBack) {
  SetLocalizedText(label, "あいうえおか", Japanese);
  label->Node().SetSize({130, 200});
  Step();
  EXPECT_EQ(label->GetText(), "あいう\nえおか");

  label->SetText("12");
  label->Node().SetSize({300, 200});
  Step();
  EXPECT_EQ(label->GetText(), "12");

  DestroyImmediate(label->Node());
  Step();
}

}  // namespace
}  // namespace game::shell
