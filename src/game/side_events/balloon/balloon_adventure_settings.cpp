/*
 * Loads the list of the climb's rewards and hands them out by index, with a check of the range.
 */
#include "game/side_events/balloon/balloon_adventure_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/log.h"

namespace game::side_events {

REGISTER_CLASS(BalloonAdventureSettings);

void BalloonAdventureSettings::Describe(Fields<BalloonAdventureSettings>& fields) {
  fields.Required("_rewardSettings", &BalloonAdventureSettings::_rewardSettings);
}

// Indices count from 0 while points count from 1, so point 3 has its reward at index 2.
Ref<profile::RewardSettings> BalloonAdventureSettings::GetRewardSettingByIndex(int index) const {
  if (index >= 0 && index < std::ssize(_rewardSettings)) return _rewardSettings[static_cast<size_t>(index)];
  shell::Log::Assert("not found index {}", index);
  return nullptr;
}

}  // namespace game::side_events
