/*
 * Holds the sound rules that SoundManager asks for, loaded from Data/SoundSettings. One lookup
 * finds how often a cue may play at once, the other which clip should play for it. The limit
 * lookup changes nothing, whereas drawing a variation uses up an entry of the group's pool, so its
 * calls are not repeatable.
 */
#include "game/shell/audio/sound_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/settings/required_settings.h"

namespace game::shell {

REGISTER_CLASS(SoundSettings);

void SoundLimitPlayingGroup::Describe(Fields<SoundLimitPlayingGroup>& fields) {
  fields.Required("soundNames", &SoundLimitPlayingGroup::soundNames).CheckedAs("cue");
  fields.Optional("maxCountPlaying", &SoundLimitPlayingGroup::maxCountPlaying);
}

void SoundVariationsGroup::Describe(Fields<SoundVariationsGroup>& fields) {
  fields.Required("soundName", &SoundVariationsGroup::soundName).CheckedAs("cue");
  fields.Required("variations", &SoundVariationsGroup::variations).CheckedAs("cue");
}

std::string SoundVariationsGroup::GetVariationSoundName() {
  if (_pool.empty()) {
    // The cue's own name goes in first, so the plain clip takes its turn among the variations. A
    // cue with two variations thus has rounds of three. A new round is shuffled afresh, so its
    // first clip can be the same as the last one of the round before.
    _pool = {soundName};
    ListExtensions::Accept(_pool, variations);
    ListExtensions::Shuffle(_pool, Random::Cosmetic());
  }
  std::string name = std::move(_pool.front());
  _pool.erase(_pool.begin());
  return name;
}

void SoundSettings::Describe(Fields<SoundSettings>& fields) {
  fields.Optional("_soundLimitPlayingGroups", &SoundSettings::_soundLimitPlayingGroups);
  fields.Optional("_soundVariationsGroups", &SoundSettings::_soundVariationsGroups);
}

SoundSettings& SoundSettings::Instance() {
  return LoadRequiredSettings<SoundSettings>("Data/SoundSettings");
}

int SoundSettings::GetMaxCountPlaying(std::string_view cue) const {
  const SoundLimitPlayingGroup* group = GetSoundGroupBySoundName(cue);
  return group ? group->maxCountPlaying : -1;
}

std::string SoundSettings::GetVariationSoundName(std::string_view cue) {
  SoundVariationsGroup* group = GetSoundVariationsGroup(cue);
  // On an empty answer PlaySound falls back to the cue itself.
  return group ? group->GetVariationSoundName() : "";
}

const SoundLimitPlayingGroup* SoundSettings::GetSoundGroupBySoundName(std::string_view cue) const {
  // If a cue stands in several groups, the first one decides.
  for (const SoundLimitPlayingGroup& group : _soundLimitPlayingGroups) {
    if (ListExtensions::Contains(group.soundNames, cue)) return &group;
  }
  return nullptr;
}

// Not const, because drawing from the group changes its pool. The pointer leads into the vector
// and holds only while that vector is unchanged.
SoundVariationsGroup* SoundSettings::GetSoundVariationsGroup(std::string_view cue) {
  const auto found = std::ranges::find(_soundVariationsGroups, cue, &SoundVariationsGroup::soundName);
  return found == _soundVariationsGroups.end() ? nullptr : &*found;
}

}  // namespace game::shell
