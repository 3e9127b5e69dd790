/*
 * Checks what happens to references, callbacks, events and routines when the objects they depend
 * on go away. A callback or routine tied to an owner stops with it, and a Ref to a destroyed
 * object turns false. The tests also change callbacks and events from inside their own calls,
 * where freed memory would be easiest to touch.
 */
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Lifetime = support::EngineTest;
using testing::ElementsAre;

TEST_F(Lifetime, RefTurnsFalseForGoodEvenWhenItsSlotIsUsedAgain) {
  auto object = std::make_unique<Object>();
  const Ref<Object> ref = object.get();
  object.reset();
  const Object successor;
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->Identity(), std::logic_error);
}

TEST_F(Lifetime, CallbackIsSkippedAfterItsOwnerAndMayOverwriteItself) {
  int calls = 0;
  const auto bare = [&calls] { ++calls; };
  // A lambda with captures does not turn into an Action by itself: it needs an owner, or Unowned
  // to say that it has none.
  static_assert(!std::is_convertible_v<decltype(bare), Action>);

  auto owner = std::make_unique<Object>();
  const Action owned{owner.get(), bare};
  owned();
  owner.reset();
  owned();
  EXPECT_EQ(calls, 1);

  Action once;
  // The closure must outlive its own replacement, since held is read after once was cleared. Its
  // 100 characters are too many for a string's inline buffer, so they lie on the heap.
  once = Unowned([&once, &calls, held = std::string(100, 'x')] {
    once = nullptr;
    calls = static_cast<int>(held.size());
  });
  once();
  EXPECT_EQ(calls, 100);
}

TEST_F(Lifetime, HandlersMayChangeRaiseAndDestroyTheirEvent) {
  auto event = std::make_unique<Event<int>>();
  Object first, second, third;
  std::vector<std::string> heard;
  event->Add({first, [&](int round) {
                heard.push_back("first");
                // Round 1 drops second before its turn and adds third, which waits for the next
                // round. Round 2 destroys the event here, yet third is still called.
                if (round == 2) return event.reset();
                event->Remove(&second);
                event->Add({third, [&](int) { heard.push_back("third"); }});
              }});
  event->Add({second, [&](int) { heard.push_back("second"); }});
  event->Raise(1);
  event->Raise(2);
  EXPECT_THAT(heard, ElementsAre("first", "first", "third"));
}

TEST_F(Lifetime, ThrowingHandlerIsLoggedAndTheRestRun) {
  Event<> event;
  bool ran = false;
  event.Add([] { throw std::runtime_error("boom"); });
  event.Add(Unowned([&] { ran = true; }));
  event.RaiseAndClear();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(event.IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("boom")));
}

Routine Count(int* steps, int times) {
  for (int i = 0; i < times; ++i) {
    ++*steps;
    co_await Wait::NextFrame();
  }
}

Routine CountThenRest(int* steps) {
  co_await Count(steps, 2);
  co_await Wait::Seconds(1);
  co_await Count(steps, 1000);
}

TEST_F(Lifetime, RoutineRunsToItsFirstWaitAndDiesWithItsOwner) {
  auto owner = std::make_unique<Object>();
  int steps = 0;
  const RoutineHandle handle = StartRoutine(owner.get(), CountThenRest(&steps));
  EXPECT_EQ(steps, 1);
  // The second step comes on the next frame, then the one-second wait begins. It still holds after
  // 55 frames and is over by 65.
  Step(55);
  EXPECT_EQ(steps, 2);
  Step(10);
  const int reached = steps;
  EXPECT_GT(reached, 2);
  owner.reset();
  Step(5);
  EXPECT_EQ(steps, reached);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace engine
