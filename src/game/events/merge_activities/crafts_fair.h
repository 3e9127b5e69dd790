#pragma once

#include "game/events/merge_activities/merge_activity.h"

namespace game::events {

// A week at the potter's wheel and the loom, on a single board.
class CraftsFair : public MergeActivity {
 public:
  CraftsFair();

 private:
  void OnGenerate() override;
  void OnDisable() override;
};

}  // namespace game::events
