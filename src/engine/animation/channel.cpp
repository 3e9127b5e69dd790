/*
 * Turns the name of a track into channels and moves single values between those channels and live
 * objects. TrackTarget parses the name, settles the type of the value and splits a vector or
 * colour into one channel per axis; ReadSample then takes each channel's part out of a key.
 * BoundChannel ties a channel to an object or to one of its components, after which Read and Write
 * go through the object's accessors or straight to the bound field. The types accepted by
 * ReadSample have to match those that ReadField can return.
 */
#include "engine/animation/channel.h"

#include <array>

#include "engine/assets/asset_reader.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

// In the order of the letters in AxisNames, since one axis number indexes both.
constexpr std::array kColorAxes{&Color::r, &Color::g, &Color::b, &Color::a};

// The place of a letter is its axis number. Types with a single value have no letters.
std::string_view AxisNames(const std::type_info& type) {
  return type == typeid(Vec2) ? "xy" : type == typeid(Color) ? "rgba" : "";
}

template <class T>
T ReadAs(const Value& value) {
  AssetReader reader;
  T result{};
  Codec<T>::Read(value, result, reader);
  return result;
}

// The x and y of a property are separate channels, so writing one has to carry over the current
// value of the other.
Vec2 WithAxis(Vec2 vector, int axis, const Sample& sample) {
  vector[axis] = std::get<float>(sample);
  return vector;
}

// Clips are written around zero, so a template's -20 must not come back as 340.
float AroundZero(float angle) {
  return angle > 180 ? angle - 360 : angle;
}

}  // namespace

// "Ruin:Image.color" splits into "Ruin:Image" and "color": the object is "Ruin", the class
// "Image", and the type Color gives four channels with axes 0 to 3. With ".a" added there is one
// channel, with axis 3.
TrackTarget::TrackTarget(const Value& track) {
  const std::vector<std::string> steps = Split(track.Key(), '.');
  if (steps.size() < 2 || steps.size() > 3) track.Fail("a track is named Object.property or Object:Component.field");

  const size_t colon = steps[0].find(':');
  Channel channel;
  // Without a colon the count is npos, which takes the whole step.
  channel.object = steps[0].substr(0, colon);
  if (colon == std::string::npos) {
    _type = &ParseProperty(track, steps[1], channel);
  } else {
    channel.field = steps[1];
    _type = &ParseField(track, steps[0].substr(colon + 1), channel);
  }

  const std::string_view axes = AxisNames(*_type);
  if (steps.size() == 3) {
    // The length is tested first because find would also accept "gb", or an empty text at 0.
    const size_t axis = steps[2].size() == 1 ? axes.find(steps[2]) : axes.npos;
    if (axis == axes.npos) track.Fail(steps[1] + " has no axis " + steps[2]);
    channel.axis = static_cast<int>(axis);
    // With the axis named, a key holds a plain number, so ReadSample must not look for a vector or
    // colour.
    _type = &typeid(float);
    _channels.push_back(channel);
    return;
  }
  // The body runs before the test so that a type without axes still gets its one channel, with
  // axis 0. A Vec2 gets axes 0 and 1.
  do {
    _channels.push_back(channel);
  } while (++channel.axis < std::ssize(axes));
}

const std::type_info& TrackTarget::ParseProperty(const Value& track, const std::string& property, Channel& channel) {
  struct Property {
    std::string_view name;
    Kind kind;
    const std::type_info& type;
  };
  const Property properties[] = {
      {"pos", Kind::Position, typeid(Vec2)},  {"offset", Kind::Position, typeid(Vec2)},
      {"scale", Kind::Scale, typeid(Vec2)},   {"size", Kind::Size, typeid(Vec2)},
      {"angle", Kind::Angle, typeid(float)},  {"angleY", Kind::AngleY, typeid(float)},
      {"active", Kind::Active, typeid(bool)},
  };
  for (const Property& known : properties) {
    if (known.name != property) continue;
    channel.kind = known.kind;
    // An offset has the same kind as "pos" and so shares its channel. Only this flag, copied into
    // the track, tells them apart.
    _isOffset = property == "offset";
    return known.type;
  }
  track.Fail("an object has no property " + property);
}

const std::type_info& TrackTarget::ParseField(const Value& track, const std::string& className, Channel& channel) {
  channel.component = ClassInfo::Find(className);
  if (!channel.component) track.Fail("there is no class " + className);
  // "enabled" is not looked up as a field, because it is read and written through the component's
  // own methods.
  channel.kind = channel.field == "enabled" ? Kind::Enabled : Kind::Field;
  if (channel.kind == Kind::Enabled) return typeid(bool);

  // This new instance serves only to find out whether the field exists and what type it has.
  // BoundChannel looks the field up again on the real component.
  const BoundField field = FindField(*channel.component->Create(), channel.field);
  if (!field) track.Fail(className + " has no field " + channel.field);
  return field.type->type;
}

Sample TrackTarget::ReadSample(const Value& value, const Channel& channel) const {
  if (*_type == typeid(float)) return value.AsFloat();
  if (*_type == typeid(bool)) return value.AsBool();
  if (*_type == typeid(int)) return value.AsInt();
  if (*_type == typeid(std::string)) return value.AsText();
  if (*_type == typeid(Vec2)) return ReadAs<Vec2>(value)[channel.axis];
  if (*_type == typeid(Color)) return ReadAs<Color>(value).*kColorAxes.at(static_cast<size_t>(channel.axis));
  if (*_type == typeid(Ref<Sprite>)) return ReadAs<Ref<Sprite>>(value);
  value.Fail(channel.field + " cannot be animated");
}

// Binds to the first component whose class is the channel's or derives from it, so a track may
// name a base class. If none matches, _component stays null and the channel tests false.
BoundChannel::BoundChannel(const Channel& channel, Ref<SceneObject> object) : _channel(&channel), _object(object) {
  if (!object || !channel.component) return;
  for (const auto& component : object->Components()) {
    const ClassInfo* const type = ClassInfo::Find(typeid(*component));
    if (!type || !type->DerivesFrom(*channel.component)) continue;
    _component = *component;
    _field = FindField(*component, channel.field);
    return;
  }
}

// Unlike Write, this does not test the channel first, so the caller must know that it is bound.
Sample BoundChannel::Read() const {
  switch (_channel->kind) {
    case Kind::Position:
      return _object->AnchoredPosition()[_channel->axis];
    case Kind::Scale:
      return _object->LocalScale()[_channel->axis];
    case Kind::Size:
      return _object->SizeDelta()[_channel->axis];
    case Kind::Angle:
      return AroundZero(_object->LocalAngle());
    case Kind::AngleY:
      return AroundZero(_object->LocalAngles().y);
    case Kind::Active:
      return _object->IsActive();
    case Kind::Enabled:
      return _component->IsEnabled();
    case Kind::Field:
      break;
  }
  return ReadField();
}

void BoundChannel::Write(const Sample& sample) const {
  if (!*this) return;
  SceneObject& object = *_object;
  switch (_channel->kind) {
    case Kind::Position:
      return object.SetAnchoredPosition(WithAxis(object.AnchoredPosition(), _channel->axis, sample));
    case Kind::Scale:
      return object.SetLocalScale(WithAxis(object.LocalScale(), _channel->axis, sample));
    case Kind::Size:
      return object.SetSizeDelta(WithAxis(object.SizeDelta(), _channel->axis, sample));
    case Kind::Angle:
      return object.SetLocalAngle(std::get<float>(sample));
    case Kind::AngleY:
      // Only y comes from the sample; the other two angles are passed back as they are.
      return object.SetLocalAngles({object.LocalAngles().x, std::get<float>(sample), object.LocalAngle()});
    case Kind::Active:
      return object.SetActive(std::get<bool>(sample));
    case Kind::Enabled:
      return _component->SetEnabled(std::get<bool>(sample));
    case Kind::Field:
      WriteField(sample);
      // The field was written through a pointer, past any setter, so the component has to be told.
      return _component->NotifyAnimated();
  }
}

// FieldNumber covers floats and the axes of vectors and colours. Text comes last, as what remains
// of the types that ReadSample accepts.
Sample BoundChannel::ReadField() const {
  if (const float* number = FieldNumber()) return *number;
  if (const bool* flag = _field.As<bool>()) return *flag;
  if (const int* count = _field.As<int>()) return *count;
  if (const auto* sprite = _field.As<Ref<Sprite>>()) return *sprite;
  return *_field.As<std::string>();
}

void BoundChannel::WriteField(const Sample& sample) const {
  if (float* number = FieldNumber()) {
    *number = std::get<float>(sample);
  } else {
    // The type held by the sample picks the type asked of the field, so the two must be the same.
    std::visit([this]<class T>(const T& value) { *_field.As<T>() = value; }, sample);
  }
}

// Null for a field that is not made of floats. An int counts as such, which keeps it out of
// interpolation.
float* BoundChannel::FieldNumber() const {
  if (Vec2* vector = _field.As<Vec2>()) return &(*vector)[_channel->axis];
  if (Color* color = _field.As<Color>()) return &(color->*kColorAxes.at(static_cast<size_t>(_channel->axis)));
  return _field.As<float>();
}

}  // namespace engine
