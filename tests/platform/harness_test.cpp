/*
 * Checks the test harness itself: finding and tapping objects as a player would, failing a test
 * for logged errors, and preparing a saved game before any launch.
 */
#include "support/harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/assets/assets.h"
#include "engine/ui/controls/button.h"

namespace support {
namespace {

// Both "Ok" buttons lie in the same place, the upper one drawn last. "Gone" is off the screen, and
// "Folded" is scaled to nothing.
constexpr const char* kTwoDialogs = R"(
  <Object name="Dialogs">
    <Object name="Lower">
      <Object name="Ok" size="200 200"><Image raycast="true"/><Button/></Object>
      <Object name="Gone" size="200 200" pos="2000 0"/>
    </Object>
    <Object name="Upper">
      <Object name="Ok" size="200 200">
        <Image raycast="true"/><Button/>
        <Object name="Label"><Text text="Yes"/></Object>
        <Object name="Folded" scale="0"><Text text="No"/></Object>
      </Object>
    </Object>
  </Object>)";

TEST(Harness, FindsWhatAPlayerSeesAndTapsWhatIsOnTop) {
  Harness game;
  game.LaunchBlank();
  engine::Assets::AddFile("Test/Dialogs.xml", kTwoDialogs);
  game.Preview("Test/Dialogs");
  std::vector<std::string> clicked;
  for (const auto& button : game.FindAll<engine::Button>()) {
    button->OnClick.Add(engine::Unowned([&clicked, button] { clicked.push_back(button->Node().Parent()->Name()); }));
  }

  EXPECT_EQ(game.TextOf("Ok"), "Yes");
  EXPECT_EQ(game.TextOf("Dialogs/Lower/Ok"), "");
  EXPECT_THROW(game.Tap("Gone"), std::runtime_error);
  // The tap lands on the upper button, which covers the lower. The drag ends 500 away, outside a
  // button 200 high, and must not click.
  game.Tap("Lower/Ok");
  game.Drag("Ok", {0, 500});
  EXPECT_THAT(clicked, testing::ElementsAre("Upper"));
}

TEST(Harness, FailsTheTestForALoggedErrorThatIsNotTaken) {
  // The harness lives inside the lambda, so its end also falls within the macro, which accepts
  // exactly one failure.
  const auto play = [] {
    Harness game;
    engine::LogError("expected");
    game.TakeErrors();
    engine::WriteLog(engine::LogLevel::Assertion, "unexpected");
  };
  EXPECT_NONFATAL_FAILURE(play(), "unexpected");
}

TEST(Harness, ArrangesTheSavedGame) {
  Harness game;
  game.PatchSaved("profile", R"({"userLevel": 115})");
  game.SetSavedFlag("seen", "1");
  game.SetSavedFlag("seen");
  // Setting a flag again replaces its value, "true" by default, instead of adding an entry.
  EXPECT_EQ(game.Saved("profile").ToJson(), R"({"userLevel":115,"flags":[{"_name":"seen","_value":"true"}]})");
}

}  // namespace
}  // namespace support
