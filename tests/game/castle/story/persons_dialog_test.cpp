/*
 * Drives the conversation window through the game's own main scene: Open stores phrases as a JSON
 * asset, loads and shows it, and the tests then tap, skip, drag or hide. What came of it is read
 * from the entries in the scene, the sounds and analytics events that the test platform counted,
 * and the counter of the end callback. Open must run before the dialog is used; the last test goes
 * without it and checks the conversation data itself.
 */
#include "game/castle/story/persons_dialog.h"

#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/castle/story/avatar_person.h"
#include "game/castle/story/filter_emotions_person.h"
#include "game/castle/story/object_dialog_item.h"
#include "game/castle/story/person_phrase_item.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"

namespace game::castle {
namespace {

using testing::ElementsAre;

constexpr const char* kTalk = R"(
  {"_personName": "Princess", "_textId": 3500, "_soundPath": "tornado"},
  {"_typeContent": "Object", "_pathToObjectDialog": "Dialogs/PersonsDialog/Pictures/note"},
  {"_personName": "Princess", "_textId": 3501},
  {"_personName": "Caretaker", "_textId": 3503, "_soundPath": "tornado"},
  {"_personName": "Puppy", "_emotionPerson": "Joy", "_textId": 3502})";

class PersonsDialogTest : public support::GameTest {
 protected:
  // The phrases are the bare elements of the JSON array, so an empty string gives a conversation
  // without entries.
  void Open(const std::string& phrases) {
    Start();
    Assets::AddFile("Test/Talk.json", R"({"$type": "PersonsDialogContent", "_personPhrases": [)" + phrases + "]}");
    App().MainScene()->OpenPersonsDialog(Assets::Load<PersonsDialogContent>("Test/Talk"), 0,
                                         {game, [this] { ++ends; }});
    support::WaitForDialog(game, ui::TypeDialog::PersonsDialog);
    dialog = game.Find<PersonsDialog>();
  }

  // Waits first, because a tap made while an entry is still coming in brings no new one.
  void TapOn() {
    game.Wait(1);
    game.Tap(Vec2{0, 700});
  }

  size_t CountEntries() const { return game.FindAll<PersonDialogContent>().size(); }
  size_t CountEvents(std::string_view name) { return game.Platform().analytics.Events(name).size(); }
  int CountCue(const std::string& cue) { return game.Platform().audio.Count("sounds/" + cue); }

  Ref<PersonsDialog> dialog;
  int ends = 0;
};

TEST_F(PersonsDialogTest, EachTapBringsOneEntryAndTheSideChangesWithTheSpeaker) {
  Open(kTalk);
  game.Tap(Vec2{0, 700});
  EXPECT_EQ(CountEntries(), 1u) << "the first phrase was still coming in";
  game.Tap(game.WaitFor("ContinueButton"));
  EXPECT_EQ(CountEntries(), 2u);
  // Two entries are there already, so three taps bring the rest and the fourth must add nothing.
  for (int tap = 0; tap < 4; ++tap) TapOn();
  EXPECT_EQ(CountEntries(), 5u);
  EXPECT_EQ(CountCue("tornado"), 2);

  std::vector<bool> sides;
  for (const Ref<PersonPhraseItem>& item : game.FindAll<PersonPhraseItem>()) {
    sides.push_back(item->IsLeftOrientation());
    EXPECT_EQ(item->AvatarPerson()->Node().WorldPosition().x < 0, item->IsLeftOrientation());
    for (const Ref<Text>& label : item->Node().GetAllInChildren<Text>()) {
      // If some parent were flipped, kRight taken to world space would lie left of the label's
      // position. A bubble on the other side must not mirror its text.
      EXPECT_GT(label->Node().ToWorld(kRight).x, label->Node().WorldPosition().x) << "mirrored: " << label->GetText();
    }
  }
  // The note is no phrase item, so five entries leave four sides: Princess twice on the left,
  // Caretaker on the right, Puppy back on the left.
  EXPECT_THAT(sides, ElementsAre(true, true, false, true));
  EXPECT_FALSE(game.IsVisible("ContinueButton"));
  EXPECT_FALSE(game.IsVisible("SkipMessages"));

  game.Tap("HideButton");
  game.WaitUntil([&] { return !dialog; }, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CountEvents("open_person_dialog"), 1u);
  EXPECT_EQ(CountEvents("close_person_dialog"), 1u);
  EXPECT_EQ(CountEvents("skip_person_dialog"), 0u);
}

TEST_F(PersonsDialogTest, AfterASkipTapsRepeatNothingAndTheColumnScrolls) {
  Open(kTalk);
  const Ref<ScrollView> column = dialog->Node().GetInChildren<ScrollView>();
  game.Wait(1);
  EXPECT_FALSE(column->IsVertical());
  game.DoubleTap("SkipMessages");
  TapOn();
  TapOn();
  EXPECT_EQ(CountEntries(), 5u);
  // The one play is that of the first phrase; the Caretaker's sound stays silent when it is
  // skipped over.
  EXPECT_EQ(CountCue("tornado"), 1);
  EXPECT_EQ(CountEvents("skip_person_dialog"), 1u);

  const float before = column->Content()->WorldPosition().y;
  game.Drag(Vec2{0, 500}, Vec2{0, 0});
  // The finger goes 500 down, and the content must follow by more than 50.
  EXPECT_LT(column->Content()->WorldPosition().y, before - 50);
}

TEST_F(PersonsDialogTest, ItCanBeLeftWhileEntriesAreStillComingIn) {
  Open(kTalk);
  dialog->SkipAllPhrases();
  dialog->Hide(true);
  EXPECT_EQ(dialog->StateDialog(), ui::StateDialog::Hiding);
  game.Wait(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(PersonsDialogTest, AnEmptyConversationCanBeSkipped) {
  Open("");
  support::SkipConversation(game);
  EXPECT_EQ(ends, 1);
}

TEST_F(PersonsDialogTest, EntriesWithoutATemplateArePassedOver) {
  Open(R"({"_textId": 3500}, {"_typeContent": "Object", "_pathToObjectDialog": "Nowhere"},
          {"_personName": "Leila", "_textId": 3501})");
  TapOn();
  TapOn();
  EXPECT_EQ(game.TakeErrors().size(), 2u);
  EXPECT_EQ(CountEntries(), 1u);
  EXPECT_TRUE(dialog->ShowPhraseComplete());
}

TEST_F(PersonsDialogTest, AChangedTextResizesItsBubble) {
  Open(kTalk);
  const Ref<PersonPhraseItem> item = game.Find<PersonPhraseItem>();
  // The height is taken once the entry has come in, so that the growth measured below comes from
  // the new text alone.
  game.Wait(1);
  const float height = item->Node().Size().y;
  item->SetMessageLabel(true, std::string("One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight"));
  game.Wait(1);
  EXPECT_GT(item->Node().Size().y, height);
  EXPECT_TRUE(game.ShowsText("Eight"));
}

TEST_F(PersonsDialogTest, EveryConversationOfTheStoryHasItsViewsAndStaysInCharacter) {
  game.LaunchBlank();
  const auto conversations = Assets::ListSettings("Locations");
  for (const std::string& path : conversations) {
    if (path.find("/Dialogs/") == std::string::npos) continue;
    SCOPED_TRACE(path);
    for (const PersonPhrase& phrase : Assets::Load<PersonsDialogContent>(path)->PersonPhrases()) {
      if (phrase._typeContent == TypeContent::Object) {
        EXPECT_TRUE(Assets::Load<ObjectDialogItem>(phrase._pathToObjectDialog));
        continue;
      }
      // The template is found by the speaker's name: Princess loads
      // Dialogs/PersonsDialog/PhrasePrincess. A new speaker therefore needs a template of that
      // name, whose avatar names the same person.
      const auto item = Assets::Load<PersonPhraseItem>("Dialogs/PersonsDialog/Phrase" + EnumName(phrase._personName));
      ASSERT_TRUE(item);
      EXPECT_EQ(item->AvatarPerson()->NamePerson(), phrase._personName);
      EXPECT_THAT(FilterEmotionsPerson::Filter(phrase._personName), testing::Contains(phrase._emotionPerson));
    }
  }
}

}  // namespace
}  // namespace game::castle
