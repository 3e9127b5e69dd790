/*
 * Checks the life of scene objects: the order of their hooks, destruction, cloning, rectangles,
 * reparenting and scene changes. A witness component writes its hooks into a journal shared by the
 * whole run, and the tests take the journal out and compare it. Destroy and Load only ask for a
 * change, which Step carries out with the frame, so the tests look at the objects both before and
 * after Step.
 */
#include "engine/core/class_registry.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes down its hooks.
struct Witness : Component {
  static void Describe(Fields<Witness>& fields) { fields.Optional("other", &Witness::other); }

  // Keeps just the first letter of the object's name, so a hook on "A(Clone)" reads "A created".
  void Note(const char* hook) { PerRun<Journal>().push_back(Node().Name().substr(0, 1) + " " + hook); }
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void Tick() override {
    Note("tick");
    onTick();
  }
  void WhenDisabled() override { Note("disabled"); }
  // Says "whole" only if the other object can still be reached at this point, which shows whether
  // a hook runs before its neighbours are gone.
  void WhenDestroyed() override { Note(other ? "destroyed, whole" : "destroyed"); }

  Ref<SceneObject> other;
  Action onTick;
};
REGISTER_CLASS(Witness);

class SceneTree : public support::EngineTest {
 protected:
  // Empties the journal as it returns it, so the next call gives only what was noted in between.
  static Journal Heard() { return std::exchange(PerRun<Journal>(), {}); }

  Ref<SceneObject> MakePair() {
    // A and B refer to each other, and B starts inactive: it is created and destroyed but never
    // enabled, started or ticked.
    return Make(R"(<Object name="A"><Witness other="#B"/>
                     <Object name="B" active="false"><Witness other="#A"/></Object></Object>)");
  }
};

TEST_F(SceneTree, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
  const Ref<SceneObject> root = MakePair();
  EXPECT_EQ(root->Name(), "A(Clone)");
  EXPECT_THAT(Heard(), ElementsAre("A created", "B created", "A enabled"));
  Destroy(root);
  EXPECT_TRUE(root);
  Step();
  EXPECT_FALSE(root);
  // A still starts and ticks in the frame after Destroy was called. Both witnesses find each other
  // alive in their last hook, so neither object is released before both hooks have run.
  EXPECT_THAT(Heard(), ElementsAre("A started", "A tick", "A disabled", "A destroyed, whole", "B destroyed, whole"));
}

TEST_F(SceneTree, DestroyingATemplateIsRefusedOnceAndHoldsUpNothing) {
  Assets::AddFile("Test/Original.xml", R"(<Object name="Original"/>)");
  const Ref<SceneObject> original = Assets::Load<SceneObject>("Test/Original");
  const Ref<SceneObject> instance = MakePair();
  Destroy(original);
  Destroy(instance);
  // Three frames yield a single error, so the refused request is not tried again with each frame.
  Step(3);
  EXPECT_TRUE(original);
  EXPECT_FALSE(instance);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot be destroyed")));
}

TEST_F(SceneTree, ComponentMayDestroyItselfInItsTick) {
  const Ref<Witness> witness = MakePair()->Get<Witness>();
  // The raw pointer is used after the object has been destroyed, so the component and its node
  // must stay in memory until the tick returns. Two steps leave this note last, so no second tick
  // follows.
  witness->onTick = {witness, [self = witness.Get()] {
                       DestroyImmediate(self->Node());
                       self->Note("still here");
                     }};
  Step(2);
  EXPECT_FALSE(witness);
  EXPECT_EQ(Heard().back(), "A still here");
}

TEST_F(SceneTree, LiveSubtreeClonedUnderItselfRemapsOnlyInnerReferences) {
  const Ref<SceneObject> root = MakePair();
  const Ref<SceneObject> outsider = SceneObject::Create("Outsider");
  root->Child(0).Get<Witness>()->other = outsider;
  // The copy lands inside the tree being copied. Its reference from A to B now means the copied B,
  // the one to the outsider stays, and the copy does not contain itself.
  const Ref<SceneObject> copy = Instantiate(root, root->Child(0));
  EXPECT_EQ(copy->Get<Witness>()->other, &copy->Child(0));
  EXPECT_EQ(copy->Child(0).Get<Witness>()->other, outsider);
  EXPECT_EQ(copy->Child(0).ChildCount(), 0);
}

TEST_F(SceneTree, RectanglesFollowTheirParentAtOnceEvenWhenInactive) {
  const Ref<SceneObject> root = Make(R"(<Object size="200 100" scale="2" pivot="bottom-left" active="false">
      <Object name="Bar" anchor="stretch-top" size="-20 10" pos="0 -5"/></Object>)");
  SceneObject& bar = root->Child(0);
  // The middle of the parent's top edge is (100, 100); the offset makes it (100, 95), and scale 2
  // gives (200, 190).
  EXPECT_EQ(bar.WorldPosition(), (Vec2{200, 190}));
  root->SetSizeDelta({400, 50});
  EXPECT_EQ(bar.Size(), (Vec2{380, 10}));
  EXPECT_EQ(bar.WorldPosition(), (Vec2{400, 90}));
  bar.SetWorldPosition({0, 0});
  // At 400 by 50 the anchor point is (200, 50) in the parent, so reaching the origin takes an
  // offset of (-200, -50).
  EXPECT_EQ(bar.AnchoredPosition(), (Vec2{-200, -50}));
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPose) {
  for (const std::string pose : {R"(scale="-2 2" angle="30")", R"(angleY="180" angle="20")", R"(scale="0.5")"}) {
    const Ref<SceneObject> parent = Make("<Object pos=\"50 60\" " + pose + "/>");
    const Ref<SceneObject> child = Make(R"(<Object pos="10 20" angle="45" scale="3"/>)");
    // A point away from the pivot also moves if the angle, scale or mirroring changes, not just
    // the position.
    const Vec2 corner = child->ToWorld({7, 3});
    for (const Ref<SceneObject>& target : {parent, Ref<SceneObject>()}) {
      child->SetParent(target);
      EXPECT_LT(Distance(child->ToWorld({7, 3}), corner), 0.001f) << pose;
    }
  }
  const Ref<SceneObject> collapsed = Make(R"(<Object scale="0"/>)");
  const Ref<SceneObject> child = Make(R"(<Object pos="10 20"/>)");
  child->SetParent(collapsed);
  // A scale of zero cannot be inverted, so the pose cannot be kept. Restoring the scale shows that
  // the child took position zero and scale one, not infinities.
  collapsed->SetLocalScale(1);
  EXPECT_EQ(child->WorldScale(), kOne);
  EXPECT_EQ(child->WorldPosition(), kZero);
}

TEST_F(SceneTree, SceneChangesAfterTheFrameAndSparesWhatIsKept) {
  Assets::AddFile("Scenes/Next.xml", R"(<Object name="Next"/>)");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  const Ref<SceneObject> old = SceneObject::Create("Old");
  Scene::Current().KeepAcrossLoads(*kept);
  Scene::Current().Load("Next");
  EXPECT_TRUE(old);
  Step();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(Scene::Current().Find("Next(Clone)"));
}

}  // namespace
}  // namespace engine
