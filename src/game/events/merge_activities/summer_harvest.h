#pragma once

#include "game/events/merge_activities/merge_activity.h"

namespace game::events {

// A week of sowing and reaping on a single board.
class SummerHarvest : public MergeActivity {
 public:
  SummerHarvest();

 private:
  void OnGenerate() override;
  void OnDisable() override;
};

}  // namespace game::events
