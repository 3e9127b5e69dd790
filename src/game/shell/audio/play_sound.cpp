/*
 * Registers a component whose one operation passes its cue to PlayCue, where the sound switch and
 * limits apply.
 */
#include "game/shell/audio/play_sound.h"

#include "engine/core/class_registry.h"
#include "game/shell/audio/sound_manager.h"

namespace game::shell {

REGISTER_CLASS(PlaySound);

void PlaySound::Describe(Fields<PlaySound>& fields) {
  fields.Operation("SoundPlay", &PlaySound::SoundPlay);
}

void PlaySound::SoundPlay(const std::string& cue) {
  PlayCue(cue);
}

}  // namespace game::shell
