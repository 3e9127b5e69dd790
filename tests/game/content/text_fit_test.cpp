#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/castle/story/person_phrase_item.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/events/activities_controller.h"
#include "game/events/events_screen.h"
#include "game/prelude.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"
#include "game/support/text_fit.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/string_getter.h"
#include "support/engine_test.h"

namespace game {
namespace {

using platform::SystemLanguage;

class OverlapMeasure : public support::EngineTest {};

// Two labels that cross, and a label that runs over the edge of an icon, are found; a count on the picture it counts,
// and a label that a panel wholly covers, are not.
TEST_F(OverlapMeasure, FindsCrossingLabelsAndLetsThoseByDesignThrough) {
  const Ref<SceneObject> panel = Make(R"(
    <Object name="Panel" size="900 700">
      <Canvas/>
      <Object name="Title" pos="0 200" size="500 80"><Text text="A title" size="60"/></Object>
      <Object name="Note" pos="60 220" size="500 80"><Text text="A note" size="60"/></Object>
      <Object name="Icon" pos="-250 -50" size="140 140"><Image sprite="icon_energy"/></Object>
      <Object name="Hint" pos="-100 -50" size="260 60"><Text text="Runs over" size="44"/></Object>
      <Object name="Count" pos="-200 -100" size="100 50"><Text text="x5" size="40"/></Object>
      <Object name="Hidden" pos="250 -250" size="200 60"><Text text="Hidden" size="40"/></Object>
      <Object name="Cover" pos="250 -250" size="300 140"><Image sprite="kit_panel_wood" type="Sliced"/></Object>
    </Object>)");
  Step();
  EXPECT_THAT(support::OverlappingLabels(*panel),
              testing::UnorderedElementsAre(
                  testing::AllOf(testing::HasSubstr("A title"), testing::HasSubstr("A note")),
                  testing::AllOf(testing::HasSubstr("Runs over"), testing::EndsWith("(icon_energy)"))));
}

class TextFit : public support::GameTest, public testing::WithParamInterface<SystemLanguage> {};

// Only the labels that templates fill; those that code fills are beyond it.
TEST_P(TextFit, EveryFixedLabelOfEveryDialogHoldsItsText) {
  game.Platform().device.language = GetParam();
  Start();
  for (const std::string& path : Assets::ListTemplates("Dialogs")) {
    if (!ParseEnum<ui::TypeDialog>(path.substr(path.find('/') + 1))) continue;
    const Ref<SceneObject> dialog = Assets::Instantiate(path, App().MainScene()->DialogLayer);
    Layout::RebuildNow(*dialog);
    for (const Ref<ui::StringGetter>& getter : dialog->GetAllInChildren<ui::StringGetter>()) {
      if (getter->TextId() == ui::StringGetter::kNoText) continue;
      getter->LoadText();
      Text& label = *getter->Node().Get<Text>();
      EXPECT_TRUE(support::TextFits(label))
          << getter->TextId() << " in " << getter->Node().Path() << ": " << label.GetText();
    }
    DestroyImmediate(dialog);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         testing::Values(SystemLanguage::English, SystemLanguage::German, SystemLanguage::French,
                                         SystemLanguage::Spanish, SystemLanguage::Portuguese, SystemLanguage::Russian,
                                         SystemLanguage::Japanese),
                         [](const auto& language) { return std::to_string(static_cast<int>(language.param)); });

// Every phrase of the story in its speaker's bubble. The bubble grows with its text, so the phrase must hold in the
// bubble's width and the whole entry must stand inside the conversation, above its buttons.
class PhraseFit : public testing::TestWithParam<std::tuple<SystemLanguage, int>> {};

TEST_P(PhraseFit, EveryPhraseOfTheStoryHoldsInItsBubble) {
  const auto& [language, width] = GetParam();
  support::Harness game({.screenWidth = width});
  game.Platform().device.language = language;
  support::Prepare(game, {});
  game.Launch();
  const Ref<SceneObject> layer = App().MainScene()->DialogLayer;
  // The conversation's column keeps that much at its foot for the buttons.
  constexpr float kButtonsHeight = 280;
  const float room = layer->Size().y - kButtonsHeight;

  std::map<castle::NamePerson, Ref<castle::PersonPhraseItem>> bubbles;
  int phrases = 0;
  for (const std::string& path : Assets::ListSettings("Locations")) {
    const auto conversation = Assets::Load<castle::PersonsDialogContent>(path);
    if (!conversation) continue;
    for (const castle::PersonPhrase& phrase : conversation->PersonPhrases()) {
      if (phrase._typeContent != castle::TypeContent::Message) continue;
      Ref<castle::PersonPhraseItem>& bubble = bubbles[phrase._personName];
      if (!bubble) {
        bubble = castle::PersonPhraseItem::Create(phrase._personName, phrase._emotionPerson, layer,
                                                  App().MainScene()->GetScaleSceneShift());
        ASSERT_TRUE(bubble) << path;
      }
      bubble->SetMessageLabel(phrase._textId, false);
      ++phrases;
      Layout::RebuildNow(bubble->Node());
      const std::string where = fmt::format("{} {}", path, phrase._textId);
      EXPECT_THAT(support::LabelsThatDoNotFit(bubble->Node()), testing::IsEmpty()) << where;
      EXPECT_LE(bubble->Node().Size().y * bubble->Node().FindChild("Body")->LocalScale().y, room) << where;
    }
  }
  EXPECT_GT(bubbles.size(), 5u);
  EXPECT_GT(phrases, 400) << "the story's conversations were not all found";
}

// The castle, the board and the page of the season's pass, with orders, events and the daily tasks on them, as a player
// in the middle of the game sees them.
TEST_P(PhraseFit, TheScreensHoldEveryLabelApart) {
  const auto& [language, width] = GetParam();
  support::Harness game({.screenWidth = width});
  game.Platform().device.language = language;
  support::Prepare(game, {.level = support::kMergeActivityLevel, .crystals = 1234567, .hasDailies = true});
  support::PrepareMergeActivity(game, "craftsFair", 3600);
  game.Launch();
  // What a measure finds under every root of the scene, the dialogs' layer among them.
  const auto inTheScene = [](auto measured) {
    std::vector<std::string> found;
    for (const auto& root : Scene::Current().Roots()) {
      for (std::string& label : measured(*root)) found.push_back(std::move(label));
    }
    return found;
  };
  // What opens by itself is taken, or closed, to see the screen itself. With FENNIMARK_SHOTS set to a folder, each
  // screen leaves a picture there.
  const auto measure = [&](const char* screen) {
    game.Wait(2);
    for (int tries = 0; tries < 10 && Dialogs().IsAnyDialogOpen(); ++tries) {
      if (game.IsVisible("ContinueButton"))
        game.Tap("ContinueButton");
      else if (game.IsVisible("CloseButton"))
        game.Tap("CloseButton");
      else
        game.Tap(Vec2{0, -900});
      game.Wait(2);
    }
    ASSERT_FALSE(Dialogs().IsAnyDialogOpen()) << screen;
    if (const char* folder = std::getenv("FENNIMARK_SHOTS"))
      game.Screenshot(fmt::format("{}/{}_{}_{}.png", folder, screen, width, static_cast<int>(language)), 0.25f);
    EXPECT_THAT(inTheScene([](SceneObject& root) { return support::LabelsThatDoNotFit(root); }), testing::IsEmpty())
        << screen;
    EXPECT_THAT(inTheScene([](SceneObject& root) { return support::OverlappingLabels(root); }), testing::IsEmpty())
        << screen;
    EXPECT_THAT(inTheScene([](SceneObject& root) { return support::ShrunkenButtonCaptions(root); }), testing::IsEmpty())
        << screen;
    // Only Japanese is fitted onto one line; other languages' long words are best fit's to shrink.
    if (language == SystemLanguage::Japanese) {
      EXPECT_THAT(inTheScene([](SceneObject& root) { return support::ShrunkenTexts(root); }), testing::IsEmpty())
          << screen;
    }
  };
  measure("Castle");
  support::Board::Open(game);
  measure("Board");
  App().ActivitiesController().TryActivateForceActivity(events::TypeActivity::BattlePassChristmas);
  measure("Board");
  App().MainScene()->ScreensController->ChangeScreenById(shell::ScreensController::kEventsScreen, true, false);
  ASSERT_TRUE(App().MainScene()->EventsScreen->IsAvailable());
  measure("Events");
}

INSTANTIATE_TEST_SUITE_P(Languages, PhraseFit,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::German,
                                                          SystemLanguage::French, SystemLanguage::Spanish,
                                                          SystemLanguage::Portuguese, SystemLanguage::Russian,
                                                          SystemLanguage::Japanese),
                                          testing::Values(1080, 1536)),
                         [](const auto& test) {
                           return fmt::format("{}_{}", static_cast<int>(std::get<0>(test.param)),
                                              std::get<1>(test.param));
                         });

}  // namespace
}  // namespace game
