#include "engine/ui/controls/input_field.h"

#include "engine/text/text.h"
#include "support/pointer_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputFieldTest : public support::PointerTest {
 protected:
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
  const Ref<Text> label = field->Node().GetInChildren<Text>();
  std::vector<std::string> changes;
  std::vector<std::string> endings;
};

TEST_F(InputFieldTest, EditsByCharacterWhileItIsSelected) {
  Type("lost");
  Tap({0, 0});
  Type("Ж\n城");
  Strike(Key::Left);
  Strike(Key::Backspace);
  Strike(Key::Backspace);
  Type("é");
  Strike(Key::Delete);
  EXPECT_THAT(changes, ElementsAre("Ж", "Ж城", "城", "é城", "é"));
  EXPECT_FALSE(field->Node().FindChild("Placeholder")->IsActive());

  Tap({0, 500});
  Type("lost");
  EXPECT_THAT(endings, ElementsAre("é"));
  EXPECT_EQ(label->GetText(), "é");
}

TEST_F(InputFieldTest, TheEscapeThatEndsEditingIsNotTheBackKey) {
  field->Activate();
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
  Tap({0, 0});
  EXPECT_THAT(endings, ElementsAre("Ann"));
}

TEST_F(InputFieldTest, AListenerMayCorrectTheText) {
  field->OnValueChanged.Add({field, [this](const std::string& text) {
                               if (text.ends_with('!')) field->SetText(text.substr(0, text.size() - 1));
                             }});
  field->Activate();
  Type("a!b");
  EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(InputFieldTest, ALongTextStopsAtTheLimitAndShowsThePartAtTheCaret) {
  field->Activate();
  Type("<b>defghijklmnopqrstuvwxyz");
  EXPECT_EQ(field->GetText(), "<b>defghijklmnopqrst");
  EXPECT_TRUE(label->GetText().ends_with("rst"));
  EXPECT_LE(label->PreferredWidth(), 300);

  Strike(Key::Home);
  EXPECT_EQ(label->GetLayout().Characters().at(0).code, U'<');
}

}  // namespace
}  // namespace engine
