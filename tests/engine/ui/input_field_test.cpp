/*
 * Drives an input field with taps, typed text and key strokes, then checks its text, its selection
 * and the label that shows it. The fixture records what the field reports: changes gathers the
 * text after each edit and endings the text when editing ends. Editing starts with a tap or with
 * Activate, and typing before that is lost.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/text/text.h"
#include "support/pointer_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputFieldTest : public support::PointerTest {
 protected:
  // The member initialisers have all run by the time this body starts, so the field exists when
  // the listeners are added.
  InputFieldTest() {
    field->OnValueChanged.Add({field, [this](const std::string& text) { changes.push_back(text); }});
    field->OnEndEdit.Add({field, [this](const std::string& text) { endings.push_back(text); }});
  }

  const Ref<InputField> field = Make(R"(
    <Object name="Field" size="300 80">
      <Canvas/>
      <Image raycast="true"/>
      <InputField label="#Label" placeholder="#Placeholder" characterLimit="20"/>
      <Object name="Label" anchor="stretch"><Text align="Left"/></Object>
      <Object name="Placeholder"/>
    </Object>)")
                                    ->Get<InputField>();
  // Taken from field, so it has to be declared after it.
  const Ref<Text> label = field->Node().GetInChildren<Text>();
  std::vector<std::string> changes;
  std::vector<std::string> endings;
};

TEST_F(InputFieldTest, EditsByCharacterWhileItIsSelected) {
  Type("lost");
  Tap({0, 0});
  // The line break adds no character and reports no change. After Left the caret stands between
  // the two letters, so the first Backspace removes Ж, and the second finds nothing before the
  // caret and reports nothing.
  Type("Ж\n城");
  Strike(Key::Left);
  Strike(Key::Backspace);
  Strike(Key::Backspace);
  Type("é");
  Strike(Key::Delete);
  EXPECT_THAT(changes, ElementsAre("Ж", "Ж城", "城", "é城", "é"));
  EXPECT_FALSE(field->Node().FindChild("Placeholder")->IsActive());

  // The field is 80 high, so this tap lands outside it and ends the edit.
  Tap({0, 500});
  Type("lost");
  EXPECT_THAT(endings, ElementsAre("é"));
  EXPECT_EQ(label->GetText(), "é");
}

TEST_F(InputFieldTest, TheEscapeThatEndsEditingIsNotTheBackKey) {
  field->Activate();
  // The field uses up this stroke to end the edit. The next one finds nothing being edited and
  // reaches the rest of the input.
  Strike(Key::Escape);
  EXPECT_FALSE(Input::WasKeyReleased(Key::Escape));
  EXPECT_EQ(endings.size(), 1u);
  Strike(Key::Escape);
  EXPECT_TRUE(Input::WasKeyReleased(Key::Escape));
}

TEST_F(InputFieldTest, ClosingItsDialogEndsTheEditOnce) {
  field->Activate();
  Type("Ann");
  DestroyImmediate(field->Node());
  // Destroying the field has already reported the end, and this tap must not report it again.
  Tap({0, 0});
  EXPECT_THAT(endings, ElementsAre("Ann"));
}

TEST_F(InputFieldTest, AListenerMayCorrectTheText) {
  field->OnValueChanged.Add({field, [this](const std::string& text) {
                               // SetText is called here while the field is still reporting its own
                               // change. The caret has to follow the shortened text, so that the b
                               // lands after the a.
                               if (text.ends_with('!')) field->SetText(text.substr(0, text.size() - 1));
                             }});
  field->Activate();
  Type("a!b");
  EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(InputFieldTest, ALongTextStopsAtTheLimitAndShowsThePartAtTheCaret) {
  field->Activate();
  Type("<b>defghijklmnopqrstuvwxyz");
  // The tag's three characters count like the others: 3 and the 17 letters from d to t make 20.
  EXPECT_EQ(field->GetText(), "<b>defghijklmnopqrst");
  EXPECT_TRUE(label->GetText().ends_with("rst"));
  EXPECT_LE(label->PreferredWidth(), 300);

  Strike(Key::Home);
  // Home brings the start of the text back into view, and its first character is the bracket
  // itself, so typed tags are shown and not obeyed.
  EXPECT_EQ(label->GetLayout().Characters().at(0).code, U'<');
}

// Typed over "Player", a new name once came out as "PlayeMarta".
TEST_F(InputFieldTest, TypingOverTheWholeTextReplacesIt) {
  field->SetText("Player");
  field->Activate();
  Strike(Key::SelectAll);
  EXPECT_TRUE(field->HasSelection());
  Type("Marta");
  EXPECT_EQ(field->GetText(), "Marta");
  EXPECT_FALSE(field->HasSelection());

  // A full field takes what replaces the selection.
  field->SetText("abcdefghijklmnopqrst");
  // The twenty letters already fill the field, so the new one fits only if the limit is applied
  // without the selected text.
  Strike(Key::SelectAll);
  Type("Ж");
  EXPECT_EQ(field->GetText(), "Ж");
}

// Each ends the selection of the whole of "Player" in its own way; the selection outlasts none of them.
TEST_F(InputFieldTest, KeysAndPressesEndTheSelection) {
  // The left edge of the label, where a press puts the caret before the first letter.
  const Vec2 start{label->Node().WorldRect().min.x, 0};
  const struct {
    std::function<void()> act;
    std::string text;
  } cases[] = {
      {[&] { Strike(Key::Backspace); }, ""},
      {[&] { Strike(Key::Delete); }, ""},
      {[&] { Strike(Key::Left), Type("<"); }, "<Player"},
      {[&] { Strike(Key::Right), Type(">"); }, "Player>"},
      {[&] { Strike(Key::Home), Type("<"); }, "<Player"},
      {[&] { Strike(Key::End), Type(">"); }, "Player>"},
      {[&] { Tap(start), Type("<"); }, "<Player"},
  };
  for (const auto& each : cases) {
    field->SetText("Player");
    field->Activate();
    Strike(Key::SelectAll);
    each.act();
    EXPECT_EQ(field->GetText(), each.text);
    EXPECT_FALSE(field->HasSelection()) << each.text;
  }
}

// The first press starts editing with the caret where it landed, and a later one moves it there.
TEST_F(InputFieldTest, APressPutsTheCaretWhereItLands) {
  field->SetText("Player");
  // Gives a point just right of the middle of the letter before index, so that the caret goes
  // after that letter. For index 1 this is the right half of the P, and the 1 typed there gives
  // P1layer. The layout is read at each call, so the second press allows for the digit added by
  // the first.
  const auto between = [&](size_t index) {
    const TextLayout& layout = label->GetLayout();
    const float x = (layout.Places().at(index - 1).origin.x + layout.Places().at(index).origin.x) / 2;
    return label->Node().ToWorld({label->Node().LocalRect().min.x + x + 3, 0});
  };
  Tap(between(1));
  Type("1");
  EXPECT_EQ(field->GetText(), "P1layer");
  Tap(between(5));
  Type("2");
  EXPECT_EQ(field->GetText(), "P1lay2er");
}

TEST_F(InputFieldTest, TheSelectionIsShownBehindTheWordsItCovers) {
  field->SetText("Player");
  field->Activate();
  // Looked up at each use, because the shade may not exist before something is selected.
  const auto shade = [&] { return field->Node().FindChild("Selection"); };
  EXPECT_FALSE(shade() && shade()->IsActive());
  Strike(Key::SelectAll);
  ASSERT_TRUE(shade() && shade()->IsActive());
  const TextLine& line = label->GetLayout().Lines().front();
  const float left = label->Node().ToWorld({label->Node().LocalRect().min.x + line.origin.x, 0}).x;
  EXPECT_NEAR(shade()->WorldRect().min.x, left, 1);
  EXPECT_NEAR(shade()->WorldRect().max.x, left + line.width, 1);
  // An earlier sibling is drawn first, which puts the shade behind the words.
  EXPECT_LT(shade()->SiblingIndex(), label->Node().SiblingIndex());
  Strike(Key::End);
  EXPECT_FALSE(shade()->IsActive());
  Strike(Key::SelectAll);
  field->Deactivate();
  EXPECT_FALSE(shade()->IsActive());
}

}  // namespace
}  // namespace engine
