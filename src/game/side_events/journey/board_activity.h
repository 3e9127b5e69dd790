#pragma once

#include "game/prelude.h"

namespace game::events {
class EventOfferSettings;
}

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class BoardActivity : public Object {
 public:
  bool CanEarnMoves() const { return false; }
  int GetCountMovesByDifficultyTask(int /*difficulty*/) const { return 0; }
  void AddMoves(int /*count*/) {}
  bool CanPurchase() const { return false; }
  Ref<events::EventOfferSettings> GetOfferSettings() const { return nullptr; }
  bool AddPurchasedMoves(const std::string& /*transactionId*/, int /*count*/) { return false; }
  double GetRemainingTime() const { return 0; }

  std::string runId;
  int moveCount = 0;
};

}  // namespace game::side_events
