/*
 * Runs the update controller against a fake store, once per combination of store answer and
 * permission to show. Each case launches its own harness, asks for the update before the answer
 * can have arrived, steps a few frames and then counts what the store was asked to do.
 */
#include <gtest/gtest.h>

#include "game/shell/services/android_in_app_update_controller.h"
#include "support/harness.h"

namespace game::shell {
namespace {

using platform::UpdateAvailability;

TEST(InAppUpdate, EarlyRequestWaitsForTheAnswerAndTheFlowRunsOnce) {
  struct Case {
    platform::UpdateInfo info;
    bool canShow;
    int flows;
  };
  const Case kCases[] = {
      {{0, UpdateAvailability::Available, true}, true, 1},    {{0, UpdateAvailability::InProgress, true}, true, 1},
      {{0, UpdateAvailability::Available, true}, false, 0},   {{0, UpdateAvailability::Available, false}, true, 0},
      {{0, UpdateAvailability::NotAvailable, true}, true, 0}, {{7, UpdateAvailability::Available, true}, true, 0},
  };
  for (const Case& each : kCases) {
    support::Harness game;
    support::FakeUpdates& store = game.Platform().updates;
    // Set before the launch, so the answer is in place however early it is requested.
    store.info = each.info;
    game.LaunchBlank();
    const auto tryShow = [&] {
      return AndroidInAppUpdateController::TryShowUpdate(game, {}, Unowned([&each] { return each.canShow; }));
    };

    EXPECT_TRUE(tryShow());
    game.Step(4);
    // The first request is used up whether or not a flow started, and the second must not query
    // the store again.
    EXPECT_FALSE(tryShow());
    EXPECT_EQ(store.infoRequests, 1);
    EXPECT_EQ(store.flowsStarted, each.flows);
    EXPECT_EQ(store.completions, each.flows);
  }
}

}  // namespace
}  // namespace game::shell
