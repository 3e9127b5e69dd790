#pragma once

#include <limits>

namespace game::devtools {

// How the bot is getting on with one order.
struct TaskProgress {
  static constexpr int MaxStagnantDecisions = 64;
  // A smaller gain is rounding.
  static constexpr double kLeastGain = 1e-4;

  // A new lowest deficit wipes the slate clean.
  void Observe(double deficit) {
    if (deficit < BestDeficit - kLeastGain) *this = {.BestDeficit = deficit, .Attempt = Attempt};
  }

  void ResumeNextRound() {
    if (Deferred && RetryNextRound) *this = {.BestDeficit = BestDeficit, .Attempt = Attempt + 1};
  }

  double BestDeficit = std::numeric_limits<double>::infinity();
  // Decisions since the last gain, and those of them on which there was nothing useful to do.
  int StagnantDecisions = 0;
  int IdleDecisions = 0;
  // Deferred and not to be retried, the order ends the test.
  bool Deferred = false;
  bool RetryNextRound = false;
  // How often the priorities of its items were rotated.
  int Attempt = 0;
};

}  // namespace game::devtools
