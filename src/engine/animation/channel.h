#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Sprite;

// What a channel holds. Only numbers of type float are interpolated; the rest jump from key to key.
using Sample = std::variant<float, bool, int, Ref<Sprite>, std::string>;

// One thing that clips write: a single number, switch, sprite or text of an object or of one of its components. A
// vector or a colour is a channel for each of its axes.
struct Channel {
  enum class Kind { Position, Scale, Size, Angle, AngleY, Active, Enabled, Field };

  bool operator==(const Channel&) const = default;
  bool IsAngle() const { return kind == Kind::Angle || kind == Kind::AngleY; }

  std::string object;
  Kind kind = Kind::Position;
  const ClassInfo* component = nullptr;
  std::string field;
  int axis = 0;
};

// What the name of a track, such as "Ruin.offset" or "Ruin:Image.color.a", stands for.
class TrackTarget {
 public:
  // Throws DataError.
  explicit TrackTarget(const Value& track);

  const std::vector<Channel>& Channels() const { return _channels; }
  bool IsOffset() const { return _isOffset; }

  // The channel's part of a key's value. Throws DataError.
  Sample ReadSample(const Value& value, const Channel& channel) const;

 private:
  const std::type_info& ParseProperty(const Value& track, const std::string& property, Channel& channel);
  const std::type_info& ParseField(const Value& track, const std::string& className, Channel& channel);

  std::vector<Channel> _channels;
  const std::type_info* _type = nullptr;
  bool _isOffset = false;
};

// A channel, found in one instance of a template. It falls silent when its object is destroyed.
class BoundChannel {
 public:
  // False when the object, or its component, is not there.
  BoundChannel(const Channel& channel, Ref<SceneObject> object);
  explicit operator bool() const { return _channel->component ? bool(_component) : bool(_object); }

  Sample Read() const;
  void Write(const Sample& sample) const;

 private:
  Sample ReadField() const;
  void WriteField(const Sample& sample) const;
  float* FieldNumber() const;

  const Channel* _channel;  // belongs to a controller, and those last as long as the run
  Ref<SceneObject> _object;
  Ref<Component> _component;
  BoundField _field;
};

}  // namespace engine
