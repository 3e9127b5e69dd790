/*
 * Binds a controller's channels to the objects below a root and carries values from clips to them.
 * The constructor makes one slot per channel, in the controller's order, so that a track finds its
 * slot by index. After that, BeginState opens a blend, Pose computes the state's values,
 * AddAmbient layers clips on top and Write passes on the result; Pose must come before AddAmbient,
 * since it overwrites what is shown.
 */
#include "engine/animation/rig.h"

#include <cmath>
#include <map>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/scene/call.h"

namespace engine {
namespace {

// Only reports: an event that nothing takes does not stop the rig from being built.
void CheckEvents(const AnimatorController& controller, SceneObject& root) {
  for (const auto& [name, clip] : controller.Clips()) {
    for (const Clip::Cue& cue : clip.events) {
      const Ref<SceneObject> target = root.FindNearest(cue.target);
      if (target && Call::CanInvoke(*target, cue.operation)) continue;
      LogError("{}: nothing takes the event {} of the clip \"{}\"", root.Path(), cue.operation, name);
    }
  }
}

}  // namespace

Rig::Rig(const AnimatorController& controller, SceneObject& root, const Rig* original) {
  std::map<std::string_view, Ref<SceneObject>> objects;
  _slots.reserve(controller.Channels().size());
  for (const Channel& channel : controller.Channels()) {
    const auto [entry, isNew] = objects.try_emplace(channel.object);
    if (isNew) entry->second = root.FindNearest(channel.object);

    Slot slot{channel.kind, channel.IsAngle(), BoundChannel(channel, entry->second)};
    if (slot.binding) {
      // Both rigs list their slots in the same order, so the number of slots made so far is the
      // index of this one in the original.
      slot.rest = original ? original->_slots[_slots.size()].rest : slot.binding.Read();
    } else if (isNew || entry->second) {
      LogError("{}: {} animates \"{}\"{}, which is not there", root.Path(), controller.AssetName(), channel.object,
               channel.component ? ":" + std::string(channel.component->name) : "");
    }
    slot.ofState = slot.rest;
    _slots.push_back(std::move(slot));
  }
  CheckEvents(controller, root);
}

void Rig::BeginState() {
  // Blends from the pose without its ambient part, which AddAmbient puts on again and which would
  // otherwise count twice.
  for (Slot& slot : _slots) slot.blendFrom = slot.ofState;
  _mustWriteAll = true;
}

void Rig::Pose(const Clip* clip, float time, float blendShare) {
  // A channel that this clip does not animate returns to its rest value instead of keeping what
  // the last clip left.
  for (Slot& slot : _slots) slot.ofState = slot.rest;
  if (clip) {
    for (const Track& track : clip->tracks) {
      Slot& slot = _slots[track.channel];
      if (!slot.binding) continue;
      slot.ofState = track.Evaluate(time);
      if (track.isOffset) std::get<float>(slot.ofState) += std::get<float>(slot.rest);
    }
  }
  for (Slot& slot : _slots) {
    // Numbers blend; other kinds of sample switch at once. A share of 1 is the new pose alone.
    if (float* const to = std::get_if<float>(&slot.ofState); to && blendShare < 1) {
      // Angles take the short way: from 350 to 10 the gap of 340 becomes -20, so a share of 0.25
      // gives -5.
      const float gap = std::get<float>(slot.blendFrom) - *to;
      *to += (slot.isAngle ? std::remainder(gap, 360.0f) : gap) * (1 - blendShare);
    }
    slot.shown = slot.ofState;
  }
}

void Rig::AddAmbient(const Clip& clip, float time) {
  for (const Track& track : clip.tracks) {
    Slot& slot = _slots[track.channel];
    const Sample value = track.Evaluate(time);
    if (track.isOffset || slot.isAngle) {
      std::get<float>(slot.shown) += std::get<float>(value);
    } else if (slot.kind == Channel::Kind::Scale) {
      std::get<float>(slot.shown) *= std::get<float>(value);
    } else {
      slot.shown = value;
    }
  }
}

void Rig::Write() {
  const bool writeAll = std::exchange(_mustWriteAll, false);
  for (Slot& slot : _slots) {
    // Compares with the last written value, not with the object, so a change made elsewhere stays
    // until this channel moves or a new state begins.
    if (!writeAll && slot.shown == slot.written) continue;
    slot.written = slot.shown;
    slot.binding.Write(slot.shown);
  }
}

}  // namespace engine
