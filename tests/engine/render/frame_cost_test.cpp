#include "engine/animation/tween.h"
#include "engine/ui/layout/layout.h"
#include "support/benchmark_scene.h"
#include "support/counting_new.h"
#include "support/render_test.h"

namespace engine {
namespace {

using support::allocationCount;
using FrameCostTest = support::RenderTest;

TEST_F(FrameCostTest, ABusySceneTakesFewCallsAndAStillFrameAllocatesAndLaysOutNothing) {
  support::MakeBenchmarkScene();
  const auto frame = [this] {
    Step();
    renderer.Draw(540, 1024);
  };
  frame();
  frame();

  const int rebuilds = Layout::RebuildCount();
  const long allocations = allocationCount;
  frame();
  if (support::kCountsAllocations) {
    EXPECT_EQ(allocationCount - allocations, 0);
  }
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);
  EXPECT_GT(renderer.Stats().quads, 600);
  EXPECT_LE(renderer.Stats().drawCalls, 10);
}

// Animations that run for ever in the way the interface's do: each round starts a new tween from the completion of the
// last, with its own delay, ease and callbacks.
class Loops : public Object {
 public:
  explicit Loops(Ref<SceneObject> parent)
      : _arrow(SceneObject::Create("Arrow", parent)),
        _button(SceneObject::Create("Button", parent)),
        _glare(SceneObject::Create("Glare", parent)) {
    Tick();
    Grow();
    Glare();
    Count();
  }

  int rounds = 0;
  float counted = 0;

 private:
  void Tick() {
    Tween::RotateLocal(_arrow, _arrow->LocalAngle() - 90, 0.25f)
        .Delay(0.75f)
        .Ease(Ease::OutBack)
        .OnComplete({this, &Loops::Tick});
    ++rounds;
  }
  void Grow() {
    Tween::Scale(_button, 1.1f, 0.3f)
        .Ease(Ease::InOutSine)
        .OnComplete({this, [this] {
                       Tween::Scale(_button, 1, 0.3f).OnComplete({this, &Loops::Grow});
                     }});
  }
  void Glare() {
    _glare->SetLocalPosition({-100, 0});
    Tween::MoveLocalX(_glare, 100, 0.5f)
        .Delay(1.5f)
        .OnStart({this, [this] { ++rounds; }})
        .OnComplete({this, &Loops::Glare});
  }
  void Count() {
    Tween::Value(_button, 0, 10, 0.4f, {this, [this](float value) { counted = value; }})
        .OnUpdate({this, [] {}})
        .OnComplete({this, [this] {
                       Tween::DelayedCall(_button, 0.2f, {this, &Loops::Count});
                     }});
  }

  Ref<SceneObject> _arrow;
  Ref<SceneObject> _button;
  Ref<SceneObject> _glare;
};

TEST_F(FrameCostTest, LoopingAnimationsAllocateNothingOnceTheyHaveRunARound) {
  const Loops loops(SceneObject::Create("Loops"));
  // The rounds of the loops line up again every six seconds.
  StepSeconds(7);

  const int rounds = loops.rounds;
  const long allocations = allocationCount;
  StepSeconds(20);
  EXPECT_GT(loops.rounds, rounds + 20);
  EXPECT_GT(loops.counted, 0);
  if (support::kCountsAllocations) {
    EXPECT_EQ(allocationCount - allocations, 0);
  }
}

// Crowds of avatars, as the contest shows them: every disc overlaps its neighbours, so the masks are spread over the
// channels and layers of the coverage, one crowd also within a mask of its own. Drawing them again allocates nothing.
TEST_F(FrameCostTest, AStillFrameOfOverlappingMasksAllocatesNothing) {
  art.Draw("test/test_disc", "width='200' height='200'", "<circle cx='100' cy='100' r='100' fill='#fff'/>");
  DrawQuarters();
  LoadArt();
  const auto crowd = [](float y) {
    std::string xml;
    for (int index = 0; index < 18; ++index) {
      xml += fmt::format(R"(<Object pos="{0} {1}" size="200 200"><Image sprite="test_disc"/><Mask/>
            <Object anchor="stretch"><Image sprite="test_quarters"/></Object></Object>
          <Object pos="{0} {2}" size="100 24"><Image color="#ff0"/></Object>)",
                         12 * index - 100, y, y - 70);
    }
    return xml;
  };
  Make("<Object>" + crowd(-400) + R"(<Object pos="0 400" size="800 800"><Image sprite="test_disc"/><Mask/>)" +
       crowd(400) + "</Object></Object>");
  const auto frame = [this] {
    Step();
    renderer.Draw(540, 1024);
  };
  frame();
  frame();

  const long allocations = allocationCount;
  frame();
  if (support::kCountsAllocations) {
    EXPECT_EQ(allocationCount - allocations, 0);
  }
}

}  // namespace
}  // namespace engine
