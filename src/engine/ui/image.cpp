/*
 * Turns a sprite, or a plain colour, into geometry for the mesh that the base class keeps.
 * BuildMesh picks one of four shapes, all laid over DrawnRect: a whole rectangle, nine slices, a
 * straight cut or a radial fan. The fills work in shares of that rectangle from 0 to 1, which
 * VertexAt turns into both a position and a texture coordinate, so a partial fill uncovers the
 * picture instead of squeezing it. Setters that alter the shape mark the mesh dirty, because
 * GetMesh by itself notices only the rectangle, colour and pixel density.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The positions of the four cuts along one axis of a sliced image. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float min, float max, float before, float after) {
  // Borders of 20 and 40 on a length of 30 are halved, giving cuts at 0, 10, 10 and 30 with an
  // empty middle.
  const float fit = before + after > max - min ? (max - min) / (before + after) : 1;
  return {min, min + before * fit, max - after * fit, max};
}

// Where a ray from the middle of the unit square leaves it, for an angle in degrees clockwise from the top.
Vec2 OnSquare(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  const Vec2 direction{std::sin(radians), std::cos(radians)};
  // Dividing by the longer component puts the point on an edge: 90 degrees gives (1, 0.5), 45
  // degrees the corner (1, 1).
  return Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

Vertex VertexAt(const Rect& rect, Vec2 share, Color color) {
  // Positions count upwards but texture rows downwards, hence the flipped y.
  return {rect.min + share * rect.Size(), {share.x, 1 - share.y}, color};
}

}  // namespace

REGISTER_CLASS(Image);

void Image::Describe(Fields<Image>& fields) {
  fields.Base<Graphic>();
  fields.Optional("sprite", &Image::_sprite);
  fields.Optional("type", &Image::_type);
  fields.Optional("preserveAspect", &Image::_preserveAspect);
  fields.Optional("borderScale", &Image::_borderScale);
  fields.Optional("fillMethod", &Image::_fillMethod);
  fields.Optional("fillAmount", &Image::_fillAmount);
  fields.Optional("fillStartAngle", &Image::_fillStartAngle);
  fields.Optional("fillClockwise", &Image::_fillClockwise);
}

void Image::SetSprite(Ref<Sprite> sprite) {
  if (_sprite == sprite) return;
  _sprite = sprite;
  SetMeshDirty();
}

void Image::SetType(ImageType type) {
  _type = type;
  SetMeshDirty();
}

void Image::SetPreserveAspect(bool value) {
  _preserveAspect = value;
  SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
  _fillAmount = Clamp01(amount);
  SetMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
  _fillMethod = method;
  SetMeshDirty();
}

void Image::SetNativeSize() {
  if (_sprite) Node().SetSize(_sprite->Size());
}

void Image::BuildMesh(Mesh& mesh) {
  const Rect rect = DrawnRect();
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (_sprite) mesh.UseTexture(_sprite->GetTexture());

  if (_type == ImageType::Sliced && _sprite) {
    AddSliced(mesh);
  } else if (_type != ImageType::Filled || _fillAmount >= 1) {
    // A filled image at its full amount and a sliced one without a sprite end up here too.
    mesh.AddRect(rect.min, rect.max, GetColor());
  } else if (_fillAmount > 0 && _fillMethod == FillMethod::Radial) {
    AddRadialFill(mesh);
  } else if (_fillAmount > 0) {
    AddStraightFill(mesh);
  }
}

// With the aspect preserved, the picture shrinks towards the pivot.
Rect Image::DrawnRect() const {
  const Rect rect = Node().LocalRect();
  if (!_preserveAspect || !_sprite || _type == ImageType::Sliced) return rect;
  // The smaller ratio fits both sides: a 100 by 50 sprite in a 100 by 100 rectangle stays 100 by
  // 50, and a centred pivot leaves 25 above and below.
  const Vec2 size = _sprite->Size() * std::min(rect.Size().x / _sprite->Size().x, rect.Size().y / _sprite->Size().y);
  const Vec2 min = rect.min + (rect.Size() - size) * Node().Pivot();
  return {min, min + size};
}

void Image::AddSliced(Mesh& mesh) const {
  const Rect rect = DrawnRect();
  const Vec2 size = _sprite->Size();
  const auto [left, bottom, right, top] = _sprite->GetBorder();
  const std::array x = Cuts(rect.min.x, rect.max.x, left * _borderScale, right * _borderScale);
  const std::array y = Cuts(rect.min.y, rect.max.y, bottom * _borderScale, top * _borderScale);
  const std::array u{0.0f, left / size.x, 1 - right / size.x, 1.0f};
  // Rows run from the bottom up, so v falls from 1 to 0. Borders are taken unscaled here, since
  // _borderScale affects only the drawn size.
  const std::array v{1.0f, 1 - bottom / size.y, top / size.y, 0.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips slices without area, such as those of a zero border.
      if (x[column] >= x[column + 1] || y[row] >= y[row + 1]) continue;
      mesh.AddRect({x[column], y[row]}, {x[column + 1], y[row + 1]}, GetColor(), {u[column], v[row + 1]},
                   {u[column + 1], v[row]});
    }
  }
}

void Image::AddStraightFill(Mesh& mesh) const {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
  if (_fillMethod == FillMethod::Left) max.x = _fillAmount;
  if (_fillMethod == FillMethod::Right) min.x = 1 - _fillAmount;
  if (_fillMethod == FillMethod::Bottom) max.y = _fillAmount;
  if (_fillMethod == FillMethod::Top) min.y = 1 - _fillAmount;
  const auto at = [rect = DrawnRect(), color = GetColor()](Vec2 share) { return VertexAt(rect, share, color); };
  mesh.AddQuad(at(min), at({min.x, max.y}), at(max), at({max.x, min.y}));
}

// A fan around the middle, with a spoke to each corner that the sweep passes.
void Image::AddRadialFill(Mesh& mesh) const {
  const auto at = [rect = DrawnRect(), color = GetColor()](Vec2 share) { return VertexAt(rect, share, color); };
  const float sweep = 360 * _fillAmount;
  // Counterclockwise, the sweep is moved back to end at the start angle: a quarter from 0 covers
  // -90 to 0.
  const float start = std::fmod(_fillStartAngle, 360.0f) - (_fillClockwise ? 0 : sweep);
  // The first corner strictly after the start, so that no triangle is empty: 0 gives 45, and 45
  // gives 135.
  float corner = 45 + 90 * std::floor((start + 45) / 90);
  // NOLINTNEXTLINE(cert-flp30-c): each turn ends at a corner or exactly at the end of the sweep
  for (float from = start; from < start + sweep; corner += 90) {
    const float to = std::min(corner, start + sweep);
    mesh.AddTriangle(at({0.5f, 0.5f}), at(OnSquare(from)), at(OnSquare(to)));
    from = to;
  }
}

}  // namespace engine
