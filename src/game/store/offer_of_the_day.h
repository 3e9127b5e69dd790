#pragma once

#include "game/prelude.h"

namespace game::store {

// The store's daily offer. Saved in the profile.
// Placeholder: answers as when nothing is running.
class OfferOfTheDay : public Object {
 public:
  static void Describe(Fields<OfferOfTheDay>&) {}

  void UpdateTime() {}
  bool IsAvailable() const { return false; }

  bool freeRewardHasBeenTakenAway = false;
  Event<> OnRefresh;
  Event<> OnTakeFreeReward;
};

}  // namespace game::store
