/*
 * Runs the choice of the next long activity against a fake context, so that date, level, rest and
 * last pass can be set freely. Each Run reads the context and writes its decision back: a started
 * pass, a marked force or a changed cooldown. The fake counts a generated pass as running until
 * EndPass, so a test has to end one and clear the rest before an ordinary pass can follow.
 */
#include "game/events/long_activity_rotation.h"

#include <gtest/gtest.h>

#include "game/events/battle_pass/christmas.h"
#include "game/events/battle_pass/easter_preparations.h"
#include "game/events/battle_pass/halloween.h"
#include "game/events/battle_pass/undated_passes.h"
#include "game/events/long_activity_context.h"

namespace game::events {
namespace {

using enum TypeActivity;
using platform::DateTime;

constexpr double kDay = 86400;
// Seven days.
constexpr double kLongRest = 604800;

// A calendar and a profile of our own, with the real passes to answer for their windows and levels.
class FakeContext : public LongActivityContext {
 public:
  // Mid June is clear of the holidays used here, so by default the ordinary passes are up.
  DateTime now{2026, 6, 15, 12};
  // High enough for the passes of these tests; 150 is too low for NewMoon.
  int level = 300;
  TypeActivity last = None;
  double cooldown = 0;
  bool isForcePending = false;
  std::vector<TypeActivity> started;
  std::vector<TypeActivity> forced;

  DateTime Now() const override { return now; }
  int Level() const override { return level; }
  profile::Christianity Calendar() const override { return profile::Christianity::Catholic; }
  TypeActivity LastActivity() const override { return last; }
  void SetLastActivity(TypeActivity type) override { last = type; }
  double Cooldown() const override { return cooldown; }
  bool HasActiveBattlePass() const override { return _isRunning; }
  Ref<BattlePass> GetBattlePass(TypeActivity type) const override {
    switch (type) {
      case BattlePassChristmas:
        return _christmas;
      case EasterPreparations:
        return _easter;
      case Halloween:
        return _halloween;
      case FoolsKing:
        return _foolsKing;
      case NewMoon:
        return _newMoon;
      default:
        // A type without a pass here gives null.
        return nullptr;
    }
  }
  // NewMoon is the one pass that can be forced here, whatever else is asked about.
  bool IsForcePending(TypeActivity type) const override { return isForcePending && type == NewMoon; }
  void MarkForceStarted(TypeActivity type) override {
    // Cleared as the real mark would be, so that a force is used up by one Run.
    isForcePending = false;
    forced.push_back(type);
  }
  void Generate(TypeActivity type) override {
    started.push_back(type);
    // Nothing is really started; the flag is what makes HasActiveBattlePass hold the next Run
    // back.
    _isRunning = true;
  }
  void SetCooldown(double seconds, TypeActivity /*reason*/) override { cooldown = seconds; }

  // As the pass's end would leave it.
  void EndPass() {
    _isRunning = false;
    cooldown = kLongRest;
  }

 private:
  bool _isRunning = false;
  // Mutable because the const GetBattlePass hands out references through which a pass can be
  // changed.
  mutable events::Christmas _christmas;
  mutable events::EasterPreparations _easter;
  mutable events::Halloween _halloween;
  mutable events::FoolsKing _foolsKing;
  mutable events::NewMoon _newMoon;
};

TEST(LongRotation, TheOrdinaryPassesTakeTurnsAfterTheRest) {
  FakeContext context;
  for (const TypeActivity expected : {FoolsKing, NewMoon, FoolsKing}) {
    LongActivityRotation::Run(context);
    EXPECT_EQ(context.started.back(), expected);
    context.EndPass();
    // The pass is over but the week of rest is not, so the last start must still be the same one.
    LongActivityRotation::Run(context);
    EXPECT_EQ(context.started.back(), expected) << "not during the rest";
    context.cooldown = 0;
  }
  // A holiday has no place among the ordinary passes, so the turn starts over at FoolsKing; after
  // the FoolsKing just run it would have been NewMoon.
  context.last = Halloween;
  LongActivityRotation::Run(context);
  EXPECT_EQ(context.started.back(), FoolsKing);
  // Three from the loop and this one, so the runs during the rest started nothing.
  EXPECT_EQ(context.started.size(), 4u);
}

TEST(LongRotation, AHolidayStartsInItsWindowDuringTheRestButOnlyOnce) {
  FakeContext context;
  context.now = {2026, 12, 11, 10};
  context.cooldown = 3 * kDay;
  context.last = FoolsKing;
  LongActivityRotation::Run(context);
  EXPECT_EQ(context.started, std::vector{BattlePassChristmas});
  EXPECT_EQ(context.last, BattlePassChristmas);
  // The holiday cuts the three days of rest short and clears what was left of them.
  EXPECT_EQ(context.cooldown, 0);

  context.EndPass();
  // EndPass has set a week of rest, which would keep the ordinary pass from starting.
  context.cooldown = 0;
  context.now = {2026, 12, 26, 10};
  LongActivityRotation::Run(context);
  // Christmas was the last pass, so it is not repeated and the ordinary turn begins.
  EXPECT_EQ(context.started, (std::vector{BattlePassChristmas, FoolsKing}));
}

TEST(LongRotation, AnOrdinaryPassThatWouldRunIntoAHolidayIsHeldBack) {
  FakeContext context;
  // Ten days before Halloween's window opens on 17 October, and well inside the 13.5 days before it.
  context.now = {2026, 10, 7, 12};
  context.cooldown = kDay;
  LongActivityRotation::Run(context);
  EXPECT_TRUE(context.started.empty());
  // Counted from noon on the 7th, 10.5 days end as 18 October begins, when the window is already
  // open.
  EXPECT_DOUBLE_EQ(context.cooldown, 10.5 * kDay);

  // A longer rest, or a holiday that was the last pass, holds nothing back.
  context.cooldown = 20 * kDay;
  LongActivityRotation::Run(context);
  EXPECT_DOUBLE_EQ(context.cooldown, 20 * kDay);
  context.cooldown = 0;
  // With Halloween just behind, the same date no longer stops an ordinary pass.
  context.last = Halloween;
  LongActivityRotation::Run(context);
  EXPECT_EQ(context.started, std::vector{FoolsKing});
}

TEST(LongRotation, TheForcedPassIsPickedFirstOnceEvenBelowItsLevel) {
  FakeContext context;
  context.level = 150;
  context.isForcePending = true;
  LongActivityRotation::Run(context);
  // The force is marked as used although the level lets nothing start, so it cannot come up again
  // at every Run.
  EXPECT_EQ(context.forced, std::vector{NewMoon});
  EXPECT_TRUE(context.started.empty());

  context.level = 300;
  context.isForcePending = true;
  // After NewMoon the turn would be FoolsKing's, so a second NewMoon can come from the force
  // alone.
  context.last = NewMoon;
  LongActivityRotation::Run(context);
  EXPECT_EQ(context.started, std::vector{NewMoon});
  EXPECT_EQ(context.forced.size(), 2u);
}

}  // namespace
}  // namespace game::events
