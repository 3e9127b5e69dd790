/*
 * Plays clips through SDL_mixer: those of 15 seconds or more are streamed as its single music,
 * shorter ones are loaded whole and take one of 32 channels. Both draw voice numbers from one
 * counter, noted per channel and for the stream. SetVolume and Stop look a voice up there, so one
 * whose place went to a later clip is no longer found and is ignored.
 */
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr float kStreamedFromSeconds = 15;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

void MixerOutput::Free::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}
void MixerOutput::Free::operator()(Mix_Music* music) const {
  Mix_FreeMusic(music);
}

MixerOutput::MixerOutput() {
  _open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (_open) {
    Mix_AllocateChannels(kChannels);
  } else {
    LogWarning("Playing without sound: {}", Mix_GetError());
  }
}

MixerOutput::~MixerOutput() {
  // Chunks and music are freed while the mixer is still open; left to the members' own
  // destructors, that would happen after Mix_CloseAudio.
  _chunks.clear();
  _stream.reset();
  if (_open) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice MixerOutput::Play(const AudioClip& clip, float volume, bool loop) {
  if (!_open) return kNoVoice;
  if (clip.Length() >= kStreamedFromSeconds) return Stream(clip, volume, loop);

  // A failed load leaves an empty entry, so the file is tried again the next time.
  auto& chunk = _chunks[clip.File()];
  if (!chunk) chunk.reset(Mix_LoadWAV(clip.File().c_str()));
  if (!chunk) {
    LogError("Cannot play {}: {}", clip.File(), Mix_GetError());
    return kNoVoice;
  }
  // The channel is chosen first, so that the clip is never heard at the volume of the one before.
  const int channel = Mix_GroupAvailable(kAllChannels);
  // With all channels busy the new sound is dropped and none of the old ones is cut off.
  if (channel < 0) return kNoVoice;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0);
  // Overwrites the channel's former voice. Counting up first makes 1 the first number, so a voice
  // never equals kNoVoice at the start.
  return _channelVoices.at(static_cast<size_t>(channel)) = ++_lastVoice;
}

void MixerOutput::SetVolume(Voice voice, float volume) {
  // Channels not yet used are noted as kNoVoice, so without this check ChannelOf would find one of
  // them.
  if (voice == kNoVoice) return;
  if (voice == _streamVoice) Mix_VolumeMusic(MixerVolume(volume));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerOutput::Stop(Voice voice) {
  if (voice == kNoVoice) return;
  if (voice == _streamVoice) Mix_HaltMusic();
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerOutput::SetPaused(bool paused) {
  if (!_open) return;
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

AudioOutput::Voice MixerOutput::Stream(const AudioClip& clip, float volume, bool loop) {
  // The former voice is forgotten first, so that it cannot steer the new music. Replacing
  // `_stream` frees the old music, which also halts it.
  _streamVoice = kNoVoice;
  _stream.reset(Mix_LoadMUS(clip.File().c_str()));
  Mix_VolumeMusic(MixerVolume(volume));
  if (!_stream || Mix_PlayMusic(_stream.get(), loop ? kForever : 0) != 0) {
    LogError("Cannot play {}: {}", clip.File(), Mix_GetError());
    return kNoVoice;
  }
  return _streamVoice = ++_lastVoice;
}

// A voice that has ended is still found until its channel is taken again. That does no harm:
// halting an idle channel does nothing, and Play sets the volume anew.
int MixerOutput::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(_channelVoices, voice);
  return found == _channelVoices.end() ? -1 : static_cast<int>(found - _channelVoices.begin());
}

}  // namespace engine
