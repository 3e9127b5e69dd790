/*
 * Looks up the packs of gifts and turns them into saved indices and back. An index is a plain
 * position in the middle or the final list, so reordering a list changes what a saved index refers
 * to. The two lists are numbered separately, and an index from one means nothing in the other.
 */
#include "game/side_events/academy/academy_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/shell/log.h"

namespace game::side_events {
namespace {

constexpr std::string_view kPath = "Data/Academy/AcademySettings";

// A pack listed twice gets the position of its first entry.
int IndexOf(const AcademySettings::Packs& packs, Ref<profile::Rewards> pack) {
  const auto found = std::ranges::find(packs, pack);
  return found == packs.end() ? -1 : static_cast<int>(found - packs.begin());
}

Ref<profile::Rewards> PackAt(const AcademySettings::Packs& packs, int id) {
  // The sign is tested before the cast, which would turn -1 into a huge position. An unset index
  // of -1 thus yields no pack.
  return id >= 0 && id < std::ssize(packs) ? packs[static_cast<size_t>(id)] : nullptr;
}

// Returns a copy of the list, so a caller may change it without altering the pack.
AcademySettings::RewardList ContentsOf(Ref<profile::Rewards> pack) {
  if (pack) return pack->rewards;
  shell::Log::Assert("[AcademySettings] No such pack");
  return {};
}

}  // namespace

REGISTER_CLASS(AcademySettings);

void AcademySettings::Describe(Fields<AcademySettings>& fields) {
  fields.Required("_middleRewards", &AcademySettings::_middleRewards);
  fields.Required("_finalRewards", &AcademySettings::_finalRewards);
}

const AcademySettings& AcademySettings::Instance() {
  return *Assets::Load<AcademySettings>(kPath);
}

int AcademySettings::GetIdMiddleRewardSettings(Ref<profile::Rewards> pack) const {
  return IndexOf(_middleRewards, pack);
}

int AcademySettings::GetIdFinalRewardSettings(Ref<profile::Rewards> pack) const {
  return IndexOf(_finalRewards, pack);
}

Ref<profile::Rewards> AcademySettings::GetMiddleRewardSettingsById(int id) const {
  return PackAt(_middleRewards, id);
}

Ref<profile::Rewards> AcademySettings::GetFinalRewardSettingsById(int id) const {
  return PackAt(_finalRewards, id);
}

AcademySettings::RewardList AcademySettings::GetMiddleRewardsSettingsByIds(int id) const {
  return ContentsOf(GetMiddleRewardSettingsById(id));
}

AcademySettings::RewardList AcademySettings::GetFinalRewardsSettingsByIds(int id) const {
  return ContentsOf(GetFinalRewardSettingsById(id));
}

}  // namespace game::side_events
