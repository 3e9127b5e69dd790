/*
 * Checks an object that remembers where a panel started and where it hides, and moves the panel
 * between the two at once, by progress or by a timed slide. The same hiding place is kept in
 * local, anchored and global coordinates.
 */
#include "game/shell/helpers/game_object_info.h"

#include "support/engine_test.h"

namespace game::shell {
namespace {

class GameObjectInfoTest : public support::EngineTest {
 protected:
  // The panel is declared before `info`, which is built from it; members are initialised in this
  // order.
  Ref<SceneObject> panel = Make(R"(<Object pos="100 0" size="400 400" scale="2">
    <Object name="Panel" anchor="top" pos="10 -20"><Canvas order="7"/></Object></Object>)")
                               ->FindChild("Panel");
  GameObjectInfo info{panel};
};

TEST_F(GameObjectInfoTest, OnlyTheAnchoredHidingPlaceStartsAtZero) {
  EXPECT_EQ(info.InitSortingOrder(), 7);
  // The top anchor is at local y 200, half the parent's height, so anchored -20 is local 180.
  EXPECT_EQ(info.HideLocalPosition(), (Vec2{10, 180}));
  info.ReturnToHideAnchoredPosition(true);
  EXPECT_EQ(panel->AnchoredPosition(), kZero);
  EXPECT_FALSE(panel->IsActive());
  info.ReturnToInitAnchoredPositionY();
  EXPECT_EQ(panel->AnchoredPosition(), (Vec2{0, -20}));
  EXPECT_TRUE(panel->IsActive());
}

TEST_F(GameObjectInfoTest, AHidingPlaceIsKnownInAllSpacesAndProgressIsClamped) {
  info.SetLocalHidePosition({30, 300});
  EXPECT_EQ(panel->AnchoredPosition(), (Vec2{10, -20}));
  EXPECT_EQ(info.HideAnchoredPosition(), (Vec2{30, 100}));
  // Global is the parent's position plus twice the local one: 100 + 2 * 30 = 160 and 2 * 300 =
  // 600.
  EXPECT_EQ(info.HideGlobalPosition(), (Vec2{160, 600}));
  EXPECT_EQ(info.CalculateGlobalPositionByAnchored({30, 100}), (Vec2{160, 600}));

  // Progress 0 is hidden and 1 is the start; -1 and 2 are clamped to these.
  info.MoveToAnchoredPosition(-1);
  EXPECT_EQ(panel->AnchoredPosition(), (Vec2{30, 100}));
  info.MoveToLocalPositionY(0.5f);
  // Halfway between 100 and -20 is 40, and x is not touched.
  EXPECT_EQ(panel->AnchoredPosition(), (Vec2{30, 40}));
  info.MoveToLocalPosition(2);
  EXPECT_EQ(panel->AnchoredPosition(), (Vec2{10, -20}));
}

TEST_F(GameObjectInfoTest, ASlideThatIsReplacedNeverCompletes) {
  std::string notes;
  panel->SetActive(false);
  info.MoveToHideAnchoredPosition(0.5f, 0, Ease::Linear, {panel, [&] { notes += "hidden"; }});
  Step(15);
  EXPECT_FALSE(panel->IsActive());
  info.MoveToInitAnchoredPositionY(0.5f, 0.1f, Ease::OutBack, {panel, [&] { notes += "shown"; }});
  EXPECT_TRUE(panel->IsActive());
  StepSeconds(1);
  EXPECT_EQ(notes, "shown");
  EXPECT_FALSE(info.MoveLTD());
  EXPECT_EQ(panel->AnchoredPosition().y, -20);
  // The first slide was stopped halfway from 10 to 0, and the second moves only y.
  EXPECT_NEAR(panel->AnchoredPosition().x, 5, 0.01);
}

}  // namespace
}  // namespace game::shell
