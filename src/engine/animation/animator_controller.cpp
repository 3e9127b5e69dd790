/*
 * Binds the fields of a controller asset, then completes and checks them once loaded. WhenLoaded
 * prepares the clips, derives missing states from clips and missing triggers from states, and lets
 * CheckNames go over the result, so that an animator can follow a state to its clip without a null
 * test.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

REGISTER_CLASS(AnimatorController);

void AnimatorController::State::Describe(Fields<State>& fields) {
  fields.Required("clip", &State::clip);
  fields.Optional("next", &State::next);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
  fields.Optional("default", &AnimatorController::_default);
  fields.Optional("blend", &AnimatorController::_blend);
  fields.Required("clips", &AnimatorController::_clips);
  fields.Optional("states", &AnimatorController::_states);
  fields.Optional("triggers", &AnimatorController::_triggers);
  fields.Optional("ambient", &AnimatorController::_ambient);
}

void AnimatorController::WhenLoaded() {
  for (auto& [name, clip] : _clips) {
    // The clips share one channel list, so tracks of different clips that write the same thing get
    // the same index.
    clip.Prepare(_channels);
    const bool isAmbient = std::ranges::find(_ambient, name) != _ambient.end();
    // A clip "idle" with next "walk" becomes a state "idle" that leads to "walk", unless such a
    // state was written.
    if (!isAmbient && !_states.contains(name)) _states[name] = {name, clip.next};
  }
  for (const auto& [name, state] : _states) {
    // Runs after the loop above, so derived states get a trigger too.
    if (!_triggers.contains(name)) _triggers[name] = name;
  }
  CheckNames();
}

void AnimatorController::CheckNames() const {
  const auto require = [this](const auto& known, std::string_view kind, const std::string& name) {
    if (!known.contains(name)) throw DataError({}, fmt::format("there is no {} \"{}\" in {}", kind, name, AssetName()));
  };
  if (!_default.empty()) require(_states, "state", _default);
  for (const std::string& name : _ambient) require(_clips, "clip", name);
  for (const auto& [trigger, state] : _triggers) require(_states, "state", state);
  for (const auto& [name, state] : _states) {
    require(_clips, "clip", state.clip);
    if (!state.next.empty()) require(_states, "state", state.next);
  }
}

}  // namespace engine
