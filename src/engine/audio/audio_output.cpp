/*
 * Keeps the audio output of each run in per-run storage, starting with a silent one whose Play
 * returns kNoVoice.
 */
#include "engine/audio/audio_output.h"

#include <functional>

#include "engine/core/runtime.h"

namespace engine {
namespace {

class Silence final : public AudioOutput {
 public:
  Voice Play(const AudioClip&, float, bool) override { return kNoVoice; }
  void SetVolume(Voice, float) override {}
  void Stop(Voice) override {}
};

struct Routing {
  Silence silence;
  std::reference_wrapper<AudioOutput> output = silence;
};

}  // namespace

void SetAudioOutput(AudioOutput& output) {
  // Assigning to the reference wrapper rebinds it; the output itself is not copied.
  PerRun<Routing>().output = output;
}

AudioOutput& CurrentAudioOutput() {
  return PerRun<Routing>().output;
}

}  // namespace engine
