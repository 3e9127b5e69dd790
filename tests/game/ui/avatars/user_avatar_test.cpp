/*
 * Puts a user avatar widget on a stage and checks what its setters leave behind in the scene:
 * names, parents, scales and sorting orders of its parts. The fixture builds the avatar before
 * each test, so a test starts without a person until it sets a name. Results are read back from
 * the nodes, in places only after a frame has been stepped.
 */
#include "game/ui/avatars/user_avatar.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/castle/story/persons.h"
#include "game/support/widget_test.h"
#include "game/ui/avatars/user_avatar_frame.h"
#include "game/ui/avatars/user_avatar_person.h"
#include "game/ui/avatars/user_avatar_search_fx.h"

namespace game::ui {
namespace {

class UserAvatarTest : public WidgetTest {
 protected:
  Ref<UserAvatar> avatar = Make<UserAvatar>("Interface/UserAvatars/UserAvatar");
};

TEST_F(UserAvatarTest, EveryPersonKnowsEveryAnimation) {
  for (const char* name : UserAvatarsConstants::AvailablePersons) {
    avatar->SetAvatarName(name);
    avatar->PlayHide();
    avatar->PlayShow();
    avatar->PlayJoy();
    avatar->PlayRandomStayFrame();
    for (const auto emotion : EnumValues<castle::EmotionsPerson>()) avatar->SetEmotionsPerson(emotion);
    game.Step();
    EXPECT_EQ(avatar->GetAvatarName(), name);
    // More than one child here would mean that the figures of earlier names pile up instead of
    // being replaced.
    EXPECT_EQ(Part("DummyPerson").ChildCount(), 1);
  }
}

TEST_F(UserAvatarTest, UnknownNamesAndRegionsFallBack) {
  for (const char* name : {"", "../SearchFx"}) {
    avatar->SetAvatarName(name);
    EXPECT_EQ(avatar->GetAvatarName(), "general");
  }
  avatar->SetRegion("atlantis", -1);
  avatar->SetRegion("", 0);
  EXPECT_EQ(Part("Flag").Get<Image>()->GetSprite()->Name(), "undefined");
  EXPECT_EQ(Part("Flag").Parent()->Name(), "LeftFlagDummy");
}

TEST_F(UserAvatarTest, MirroringTurnsTheFigureAloneAndANewFigureFacesRight) {
  avatar->SetAvatarName("robin");
  avatar->SetRegion("de", 1);
  avatar->SetOrientationX(-1);
  // World scale also shows a flip made on a parent, so the parts listed next prove that they do
  // not hang below the mirrored node.
  EXPECT_LT(stage->GetInChildren<UserAvatarPerson>()->Node().WorldScale().x, 0);
  for (const char* part : {"UserName", "Flag", "Frame", "Substrate"}) EXPECT_GT(Part(part).WorldScale().x, 0) << part;
  EXPECT_EQ(Part("Flag").Parent()->Name(), "RightFlagDummy");

  avatar->SetAvatarName("leila");
  game.Step();
  EXPECT_GT(stage->GetInChildren<UserAvatarPerson>()->Node().WorldScale().x, 0);
}

TEST_F(UserAvatarTest, AFadeWithoutAPersonStillCallsBack) {
  // No name was set, so there is no figure to fade. The callback must run inside the call, not
  // after the 0.3 s, or a caller waiting for it would hang.
  avatar->SetAlphaPerson(0.5f, 0.3f, 0, Note("faded"));
  EXPECT_EQ(calls, "faded");
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  avatar->SetAlphaPerson(0.5f);
}

TEST_F(UserAvatarTest, ItsPartsStackAboveItsOrder) {
  const auto orderOf = [](NodeRef part) {
    EXPECT_TRUE(part->Get<Canvas>()->OverrideSorting());
    EXPECT_EQ(part->Get<Canvas>()->Layer(), "Dialogs");
    return part->Get<Canvas>()->Order();
  };
  avatar->SetAvatarName("robin");
  avatar->SetSubstrate(UserAvatarsConstants::OtherSubstrate);
  avatar->SetSortingLayerAndOrder("Dialogs", 100);
  // Parts sit at fixed offsets from the given order: with 100 the mask gets 100, the figure 110
  // and the flag 150.
  EXPECT_EQ(orderOf(Part("Mask")), 100);
  EXPECT_EQ(orderOf(stage->GetInChildren<UserAvatarPerson>()), 110);
  EXPECT_EQ(orderOf(avatar->_currentFrame), 120);
  EXPECT_EQ(orderOf(Part("Ribbon")), 130);
  EXPECT_EQ(orderOf(Part("Flag")), 150);
  avatar->SetFrame(UserAvatarsConstants::WinFrame);
  EXPECT_EQ(orderOf(avatar->_currentFrame), 130);
}

TEST_F(UserAvatarTest, TheSearchReportsShortlyBeforeItsEnd) {
  Make<UserAvatarSearchFx>("Interface/UserAvatars/SearchFx")->PlaySearch(Note("found"));
  // The report has to fall between 2.2 s and 2.3 s, while the flash is still visible.
  game.Wait(2.2);
  EXPECT_EQ(calls, "");
  game.Wait(0.1);
  EXPECT_EQ(calls, "found");
  EXPECT_TRUE(game.IsVisible("Flash"));
}

}  // namespace
}  // namespace game::ui
