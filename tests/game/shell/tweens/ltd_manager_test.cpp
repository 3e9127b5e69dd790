#include "game/shell/tweens/ltd_manager.h"

#include "game/shell/tweens/lt_descr_extensions.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

class LtdManagerTest : public support::EngineTest, public Object {
 protected:
  Tween Note(char letter) {
    return Tween::DelayedCall(object, 0.1f, {this, [this, letter] { notes += letter; }});
  }

  Ref<SceneObject> object = SceneObject::Create("Owner");
  LtdManager ltd;
  std::string notes;
};

TEST_F(LtdManagerTest, PlayReplacesOnlyItsOwnRoleAndAnEndedTweenIsGone) {
  ltd.Play("scale", Note('a'));
  ltd.Play("move", Note('b'));
  ltd.Play("scale", Tween::Scale(object, 2, 0.2f), {this, [this] { notes += ltd.IsHaveLtd("scale") ? '?' : 'c'; }});
  EXPECT_TRUE(ltd.IsHaveLtd("scale"));
  StepSeconds(1);
  ltd.TryCancelLtd("scale", true);
  ltd.TryCancelLtd("unknown", true);
  EXPECT_EQ(notes, "bc");
}

TEST_F(LtdManagerTest, AddingAndForgettingStopNothing) {
  ltd.AddLtd("scale", Note('a'));
  ltd.AddLtd("scale", Note('b'));
  ltd.TryCancelLtd("scale");
  ltd.AddLtd("move", Note('c'));
  ltd.TrySetNullLtd("move");
  EXPECT_FALSE(ltd.IsHaveLtd("move"));
  ltd.TryCancelLtd("move");
  StepSeconds(1);
  EXPECT_EQ(notes, "ac");
}

TEST_F(LtdManagerTest, ACompletionRunByACancelMayStartTheRoleAgain) {
  ltd.Play("scale", Tween::Scale(object, 2, 1), {this, [this] { ltd.Play("scale", Note('a')); }});
  ltd.TryCancelLtd("scale", true);
  EXPECT_TRUE(ltd.IsHaveLtd("scale"));
}

// A tween registered by hand does not forget its role when it completes, so the entry that its completion fills again
// is the one that the cancel then takes away. (One that `Play` started forgets it first, as the test above shows.)
TEST_F(LtdManagerTest, ACancelForgetsTheRoleThatItsCompletionRegisteredAgain) {
  ltd.AddLtd("scale", Tween::Scale(object, 2, 1).OnComplete({this, [this] { ltd.AddLtd("scale", Note('a')); }}));
  ltd.TryCancelLtd("scale", true);
  EXPECT_FALSE(ltd.IsHaveLtd("scale"));
  StepSeconds(1);
  EXPECT_EQ(notes, "a") << "forgetting stops nothing";
}

TEST_F(LtdManagerTest, TheLongestExecutionCountsDelays) {
  EXPECT_FLOAT_EQ(LTDescrExtensions::GetMaximumExecutionTime(
                      {Tween::Scale(object, 2, 0.3f).Delay(0.2f), Tween::Scale(object, 2, 0.4f)}),
                  0.5f);
}

}  // namespace
}  // namespace game::shell
