/*
 * Drives an `Animator` on a small two-object scene, in frames of a sixtieth of a second, and
 * checks the pose, state and events that result. `Build` wraps a controller's text into an asset,
 * makes the scene that uses it and fills `root`, `animator` and `lid`, so a test calls it first.
 * Lid rests at position 5 20 with angle -10 and scale 2; offset tracks add to that position.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Receives clip events by operation name. `Note` appends, so lost, repeated or swapped events show
// in the string.
class ClipListener : public Component {
 public:
  static void Describe(Fields<ClipListener>& fields) {
    fields.Operation("Note", &ClipListener::Note);
    fields.Operation("Vanish", &ClipListener::Vanish);
  }
  void Note(const std::string& text) { notes += text; }
  void Vanish() { DestroyImmediate(Node()); }

  std::string notes;
};
REGISTER_CLASS(ClipListener);

// Fields of a controller without the outer braces, which `Build` adds. The events of "open" are
// listed c, a, b but timed a, b, c, so "abc" proves that time decides the order.
constexpr char kChest[] = R"("default": "closed", "triggers": {"unlock": "open"}, "clips": {
  "closed": {},
  "open": {"next": "opened", "tracks": {"Lid.offset.y": [[0, 0], [1, 100, "InQuad"]], "Lid:Image.color.a": [[0, 1], [1, 0]]},
           "events": [{"time": 1, "operation": "Note", "argument": "c"}, {"time": 0, "operation": "Note", "argument": "a"},
                      {"time": 0.5, "operation": "Note", "argument": "b"}]},
  "opened": {"length": 0.5, "loop": true, "tracks": {"Lid.active": false, "Lid:Image.sprite": "pt_star"},
             "events": [{"time": 0.25, "operation": "Note", "argument": "+"}]}})";

class AnimatorTest : public support::EngineTest {
 protected:
  void Build(const std::string& controller) {
    const std::string path = "Test/Controller" + std::to_string(++_count);
    Assets::AddFile(path + ".json", R"({"$type": "AnimatorController", )" + controller + "}");
    root = Make("<Object><Animator controller='" + path +
                "'/><ClipListener/><Object name='Lid' pos='5 20' angle='-10' scale='2'><Image/></Object></Object>");
    if (!root) return;
    animator = root->Get<Animator>();
    lid = root->FindChild("Lid");
  }
  std::string Notes() const { return root->Get<ClipListener>()->notes; }

  Ref<SceneObject> root;
  Ref<SceneObject> lid;
  Ref<Animator> animator;

 private:
  int _count = 0;
};

TEST_F(AnimatorTest, PlaysAClipMovesOnAndRestoresWhatTheNextLeavesAlone) {
  Build(kChest);
  EXPECT_EQ(animator->ClipLength("open"), 1);
  EXPECT_EQ(animator->ClipLength("missing"), 0);
  animator->SetTrigger("unlock");
  Step(30);
  // Half way through, InQuad gives 0.5 * 0.5 = 0.25 of 100, added to the resting 20: 45. The alpha
  // track has no ease and stands at 0.5.
  EXPECT_NEAR(lid->AnchoredPosition().y, 45, 0.01);
  EXPECT_NEAR(lid->Get<Image>()->Alpha(), 0.5, 0.001);

  Step(31);
  EXPECT_EQ(animator->CurrentState(), "opened");
  EXPECT_FALSE(lid->IsActive());
  EXPECT_EQ(lid->Get<Image>()->GetSprite()->Name(), "pt_star");
  // "opened" has no offset track, so the position returns to rest.
  EXPECT_EQ(lid->AnchoredPosition(), (Vec2{5, 20}));

  animator->Play("closed");
  Step();
  EXPECT_TRUE(lid->IsActive());
  EXPECT_FALSE(lid->Get<Image>()->GetSprite());
}

TEST_F(AnimatorTest, EventsFireOnceEachAndInOrderAtAnySpeed) {
  for (const int speed : {1, 4, 120}) {
    Build(kChest);
    animator->SetSpeed(static_cast<float>(speed));
    animator->SetTrigger("open");
    // Two seconds of clip time at each speed: one second of "open", then "opened" loops every half
    // second and notes "+" at 1.25 and 1.75. At speed 120 all five events fall in one frame.
    Step(120 / speed);
    EXPECT_EQ(Notes(), "abc++") << speed;
  }
}

TEST_F(AnimatorTest, PlayFromSkipsEarlierEventsAndCanFreezeAPose) {
  Build(kChest);
  animator->PlayFrom("open", 0.6f);
  animator->SetSpeed(0);
  Step(10);
  // 0.6 squared is 0.36, so 36 above the resting 20. After 26 more frames the clip time is about
  // 1.03: past "c", but short of the first "+" at 1.25.
  EXPECT_NEAR(lid->AnchoredPosition().y, 56, 0.01);
  animator->SetSpeed(1);
  Step(26);
  EXPECT_EQ(Notes(), "c");
}

TEST_F(AnimatorTest, ATriggerHoldsThroughActivationAndCanBeReset) {
  Build(kChest);
  animator->SetTrigger("open");
  animator->ResetTriggers();
  Step();
  EXPECT_EQ(animator->CurrentState(), "closed");

  root->SetActive(false);
  Step();
  animator->SetTrigger("open");
  root->SetActive(true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "open");
}

TEST_F(AnimatorTest, KeepsItsStateWhileDisabledOnlyWhenAsked) {
  for (const bool keep : {false, true}) {
    Build(kChest);
    animator->SetKeepStateWhileDisabled(keep);
    animator->Play("open");
    Step(29);
    root->SetActive(false);
    Step(100);
    root->SetActive(true);
    Step();
    // Kept, the clip resumes after frame 29 and the last step makes 30, hence 45. Otherwise the
    // animator is back in "closed" and the lid at rest.
    EXPECT_NEAR(lid->AnchoredPosition().y, keep ? 45 : 20, 0.01);
  }
}

TEST_F(AnimatorTest, ATriggerFromATweenShowsInTheSameFrame) {
  Build(kChest);
  Tween::DelayedCall(root, 0, {animator, [this] { animator->SetTrigger("opened"); }});
  Step();
  EXPECT_FALSE(lid->IsActive());
}

TEST_F(AnimatorTest, ARestingAnimatorLeavesItsObjectsToOthers) {
  Build(kChest);
  Step();
  lid->SetAnchoredPosition({1, 2});
  Step();
  EXPECT_EQ(lid->AnchoredPosition(), (Vec2{1, 2}));
}

TEST_F(AnimatorTest, AmbientClipsAddToTheStateWithoutPilingUp) {
  Build(R"("default": "sad", "ambient": ["breathe"], "clips": {
    "sad": {"tracks": {"Lid.offset.y": -10, "Lid.scale": "3 3"}}, "calm": {},
    "breathe": {"tracks": {"Lid.offset.y": [[0, 0], [1, 4], [2, 0]], "Lid.scale.y": 1.5, "Lid.angle": 30}}})");
  animator->PlayFrom("sad", 0);
  Step(180);
  // Three seconds into a two-second loop is its peak of 4, so 20 - 10 + 4 = 14. Scales multiply, 3
  // * 1.5 = 4.5, and angles add, -10 + 30 = 20. Adding to the last frame's result instead would
  // drift.
  EXPECT_NEAR(lid->AnchoredPosition().y, 14, 0.01);
  EXPECT_EQ(lid->LocalScale(), (Vec2{3, 4.5f}));
  EXPECT_NEAR(lid->LocalAngle(), 20, 0.01);
  animator->Play("calm");
  Step(30);
  // The ambient clip runs on through the change of state: at 3.5 seconds it adds 2 to the resting
  // 20.
  EXPECT_NEAR(lid->AnchoredPosition().y, 22, 0.01);
  EXPECT_FALSE(animator->HasState("breathe"));
}

TEST_F(AnimatorTest, BlendsBetweenStatesButNotIntoTheFirst) {
  Build(R"("blend": 0.5, "clips": {"up": {"tracks": {"Lid.pos.y": 100, "Lid.angle": 10}}, "rest": {}})");
  animator->Play("up");
  Step();
  EXPECT_EQ(lid->AnchoredPosition().y, 100);
  animator->Play("rest");
  Step(15);
  // Fifteen frames are half the blend: from 100 to 20 gives 60, from 10 to -10 gives 0. The
  // remainder accepts 360 as 0.
  EXPECT_NEAR(lid->AnchoredPosition().y, 60, 0.01);
  EXPECT_NEAR(std::remainder(lid->LocalAngle(), 360), 0, 0.01);
  Step(16);
  EXPECT_EQ(lid->AnchoredPosition().y, 20);
}

TEST_F(AnimatorTest, ACloneMadeInMidClipStillKnowsTheTemplatesPose) {
  Build(kChest);
  animator->Play("open");
  Step(30);
  const Ref<SceneObject> clone = Instantiate(root);
  Step();
  // The clone begins in "closed" at the resting 20, not at the 45 the lid had when copied.
  EXPECT_EQ(clone->FindChild("Lid")->AnchoredPosition().y, 20);
  EXPECT_GT(lid->AnchoredPosition().y, 45);
}

// Both events are due in the same frame, so the second must not be sent to the node that the first
// destroyed.
TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
  Build(R"("default": "go", "clips": {"go": {"loop": true, "tracks": {"Lid.angle": [[0, 0], [1, 90]]},
           "events": [{"time": 0, "operation": "Vanish"}, {"time": 0, "operation": "Vanish"}]}})");
  Step(2);
  EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, ReportsWhatIsUnknown) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"tracks": {"Lid.wobble": 1}})", "json:1: Lid.wobble: an object has no property wobble"},
      {R"({"tracks": {"Lid.pos.z": 1}})", "no axis z"},
      {R"({"tracks": {"Lid:Image.tint": 1}})", "no field tint"},
      {R"({"tracks": {"Lid:Image.sprite": "nothing"}})", "nothing"},
      {R"({"tracks": {"Lid.angle": [[0, 0, "Wobbly"]]}})", "Wobbly"},
      {R"({"tracks": {"Lid.angle": [[1, 0], [0, 1]]}})", "order of time"},
      {R"({"next": "nowhere"})", "no state \"nowhere\""},
      {R"({"tracks": {"Lock.active": true}})", "\"Lock\""},
      {R"({"tracks": {"Lid:CanvasGroup.alpha": 0}})", "CanvasGroup"},
      {R"({"events": [{"time": 9, "operation": "Explode"}]})", "Explode"},
  };
  for (const auto& [clip, message] : cases) {
    Build(std::string(R"("default": "a", "clips": {"a": )") + clip + "}");
    Step();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(message)));
  }
  Build(kChest);
  animator->SetTrigger("jump");
  animator->Play("fly");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jump"), HasSubstr("fly")));
}

}  // namespace
}  // namespace engine
