#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/assets.h"

namespace engine {

// The states, triggers and clips that any number of animators play. docs/assets.md gives the format.
class AnimatorController : public Settings {
 public:
  struct State {
    static void Describe(Fields<State>& fields);

    std::string clip;
    std::string next;  // the state that follows when the clip ends; without one the last pose stays
  };

  static void Describe(Fields<AnimatorController>& fields);

  // Empty when an animator shows the template as it is until it is told otherwise.
  const std::string& DefaultState() const { return _default; }
  // Each is null for an unknown name.
  const State* FindState(std::string_view name) const { return _states.Find(name); }
  const Clip* FindClip(std::string_view name) const { return _clips.Find(name); }
  const std::string* FindStateOfTrigger(std::string_view trigger) const { return _triggers.Find(trigger); }

  const OrderedMap<std::string, Clip>& Clips() const { return _clips; }
  const std::vector<std::string>& AmbientClips() const { return _ambient; }
  const std::vector<Channel>& Channels() const { return _channels; }
  float BlendInto(const Clip& clip) const { return clip.blend.value_or(_blend); }

 protected:
  void WhenLoaded() override;

 private:
  void CheckNames() const;

  std::string _default;
  float _blend = 0;
  OrderedMap<std::string, Clip> _clips;
  OrderedMap<std::string, State> _states;
  OrderedMap<std::string, std::string> _triggers;
  std::vector<std::string> _ambient;
  std::vector<Channel> _channels;
};

}  // namespace engine
