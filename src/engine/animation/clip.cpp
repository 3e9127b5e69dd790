/*
 * Turns the written form of a clip into sorted events and tracks of keys, and evaluates a track at
 * a given time. Prepare makes one Track for each channel of a written track and refers to the
 * channel by its index in the list shared by the controller's clips. Evaluate relies on what
 * ReadKeys ensures: at least one key, in order of time.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Track::Key> ReadKeys(const Value& written, const TrackTarget& target, const Channel& channel) {
  // A bare value becomes a single key at 0, which holds for the whole clip.
  if (!written.IsList()) return {{0, target.ReadSample(written, channel)}};
  std::vector<Track::Key> keys;
  for (const Value& item : written.Items()) {
    const std::vector<Value>& parts = item.Items();
    if (parts.size() < 2 || parts.size() > 3) item.Fail("a key is [time, value] or [time, value, ease]");
    Track::Key key{parts[0].AsFloat(), target.ReadSample(parts[1], channel)};
    if (parts.size() == 3) ReadValue(parts[2], key.ease);
    // Equal times are allowed and make a jump: at that very time Evaluate takes the later key.
    if (!keys.empty() && key.time < keys.back().time) item.Fail("the keys are not in order of time");
    keys.push_back(std::move(key));
  }
  if (keys.empty()) written.Fail("the track has no keys");
  return keys;
}

size_t FindOrAdd(std::vector<Channel>& channels, const Channel& channel) {
  const auto index = static_cast<size_t>(std::ranges::find(channels, channel) - channels.begin());
  if (index == channels.size()) channels.push_back(channel);
  return index;
}

}  // namespace

// Before the first key its value holds, and after the last one that value does. Between the keys 0
// at time 0 and 10 at time 2, with a linear ease, time 0.5 gives a share of 0.25 and the result
// 2.5.
Sample Track::Evaluate(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  const float* const from = std::get_if<float>(&previous.value);
  if (next == keys.end() || !from) return previous.value;
  const float share = ApplyEase(next->ease, InverseLerp(previous.time, next->time, time));
  return LerpUnclamped(*from, std::get<float>(next->value), share);
}

void Clip::Cue::Describe(Fields<Cue>& fields) {
  fields.Required("time", &Cue::time);
  fields.Optional("target", &Cue::target);
  fields.Required("operation", &Cue::operation);
  fields.Optional("argument", &Cue::argument);
}

void Clip::Describe(Fields<Clip>& fields) {
  fields.Optional("length", &Clip::length);
  fields.Optional("loop", &Clip::loop);
  fields.Optional("next", &Clip::next);
  fields.Optional("blend", &Clip::blend);
  fields.Optional("events", &Clip::events);
  fields.Optional("tracks", &Clip::_writtenTracks);
}

void Clip::Prepare(std::vector<Channel>& channels) {
  // Stable, so events at the same time fire in the order they were written.
  std::ranges::stable_sort(events, {}, &Cue::time);
  for (Cue& cue : events) {
    if (cue.target.starts_with('#')) cue.target.erase(0, 1);
  }

  float lastTime = events.empty() ? 0 : events.back().time;
  for (const Value& written : _writtenTracks.Items()) {
    if (written.Key() == "$comment") continue;
    const TrackTarget target(written);
    for (const Channel& channel : target.Channels()) {
      tracks.push_back({FindOrAdd(channels, channel), target.IsOffset(), ReadKeys(written, target, channel)});
      lastTime = std::max(lastTime, tracks.back().keys.back().time);
    }
  }
  _writtenTracks = {};

  if (length <= 0) length = lastTime;
  // A loop of no length would use up no time, and Animator::RunClock would go round until its
  // limit.
  if (length <= 0) loop = false;
}

}  // namespace engine
