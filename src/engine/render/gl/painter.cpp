#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine::gl {
namespace {

constexpr int kMaskChannels = 4;  // masks nested deeper still clip by their rectangles
constexpr float kBlurTaps = 3;    // on each side of a pixel
constexpr float kMinExtent = 1e-4f;

bool IsVisible(const DrawList::Entry& entry, const Target& target) {
  return entry.alpha > 0 && entry.graphic && entry.clip.Overlaps(target.area);
}

Target WholeOf(GlTexture& texture, const Rect& area) {
  return {texture.Framebuffer(), 0, 0, texture.Width(), texture.Height(), area, true};
}

void Clear(float alpha) {
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Clears the pixels that show a part of the world, and one more all round.
void ClearArea(const Target& target, const Rect& area) {
  const auto toPixel = [&target](Vec2 point) {
    const Vec2 offset = Min(Max(point, target.area.min), target.area.max) - target.area.min;
    const float up = offset.y / target.area.Size().y;
    return Vec2{target.x + offset.x / target.area.Size().x * target.width,
                target.y + (target.isTopRowFirst ? 1 - up : up) * target.height};
  };
  const Vec2 min = Min(toPixel(area.min), toPixel(area.max));
  const Vec2 size = Max(toPixel(area.min), toPixel(area.max)) - min;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<int>(min.x) - 1, static_cast<int>(min.y) - 1, static_cast<int>(size.x) + 4,
            static_cast<int>(size.y) + 4);
  Clear(0);
  glDisable(GL_SCISSOR_TEST);
}

// The columns of the matrix that takes a world point to shares of the graphic's rectangle.
std::array<float, 6> ToShares(const DrawList::Entry& entry) {
  const Rect rect = entry.graphic->Node().LocalRect();
  const Affine toLocal = entry.toWorld.Inverse();
  const Vec2 size = Max(rect.Size(), {kMinExtent, kMinExtent});
  const Vec2 x = toLocal.xAxis / size;
  const Vec2 y = toLocal.yAxis / size;
  const Vec2 origin = (toLocal.origin - rect.min) / size;
  return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

// The soft edge lies wholly outside the rectangle when the curtain is open, and wholly within the centre when closed.
std::array<float, 12> ParametersOf(const CurtainEffect& curtain) {
  const auto& [color, opening, center, softness, aspect] = curtain;
  const float farthestCorner = std::hypot(std::max(center.x, 1 - center.x) * aspect, std::max(center.y, 1 - center.y));
  const float edge = std::max(softness, kMinExtent);
  const float outer = opening * (farthestCorner + edge);
  return {center.x, center.y, aspect, 0, color.r, color.g, color.b, color.a, outer - edge, outer};
}

}  // namespace

void Painter::BeginFrame() {
  _textures.ReleaseUnowned();
  _batch.ResetCounts();
}

void Painter::EndFrame() {
  _textures.DropSpare();
}

void Painter::Paint(const DrawList& list, const Target& target, float pixelsPerUnit) {
  for (const DrawList::Entry& entry : list.Entries()) {
    if (IsVisible(entry, target)) Prepare(*entry.graphic, pixelsPerUnit);
  }
  for (const DrawList::Shape& shape : list.Shapes()) Prepare(*shape.graphic, pixelsPerUnit);
  _textures.LoadRequested();

  _batch.SetTarget(target);
  Clear(1);
  int paintedShape = DrawList::kNoShape;
  for (const DrawList::Entry& entry : list.Entries()) {
    if (!IsVisible(entry, target)) continue;
    if (entry.shape != DrawList::kNoShape && entry.shape != paintedShape) {
      PaintMasks(list, entry.shape, target, pixelsPerUnit);
      paintedShape = entry.shape;
    }
    Graphic& graphic = *entry.graphic;
    _batch.SetStyle(StyleOf(entry));
    AddMesh(graphic, {entry.toWorld, entry.clip, entry.alpha, graphic.Grayscale(), graphic.IsAdditive()},
            pixelsPerUnit);
  }
  _batch.Flush();
}

void Painter::Prepare(Graphic& graphic, float pixelsPerUnit) {
  for (const std::shared_ptr<Texture>& texture : graphic.GetMesh(pixelsPerUnit).Textures()) {
    if (texture->GetSource() != Texture::Source::Snapshot) {
      _textures.Request(texture);
    } else if (!_textures.Find(*texture)) {
      TakeSnapshot(texture, pixelsPerUnit);
    }
  }
  const auto* map = std::get_if<AlphaMapEffect>(&graphic.GetMaterial().effect);
  if (map && map->texture) _textures.Request(map->texture);
}

void Painter::TakeSnapshot(const std::shared_ptr<Texture>& texture, float pixelsPerUnit) {
  _textures.Adopt(texture, nullptr);  // the scene may show this very snapshot, which must not be taken again
  const Texture::SceneView& view = texture->View();
  DrawList list;
  if (view.root) {
    list.Build(*view.root);
  } else {
    list.Build();
  }

  // A wide blur is a narrow one of a small picture.
  const float shrink = std::max(1.0f, view.blur / (2 * kBlurTaps));
  const int width = std::max(1, static_cast<int>(texture->Width() / shrink));
  const int height = std::max(1, static_cast<int>(texture->Height() / shrink));
  const auto picture = std::make_shared<GlTexture>(width, height);
  Paint(list, WholeOf(*picture, view.area), pixelsPerUnit);
  if (view.blur > 0) {
    const auto halfway = std::make_shared<GlTexture>(width, height);
    const float tap = view.blur / (2 * kBlurTaps);
    for (int round = 0; round < 2; ++round) {
      BlurInto(*halfway, picture, {tap / view.area.Size().x, 0});
      BlurInto(*picture, halfway, {0, tap / view.area.Size().y});
    }
  }
  _textures.Adopt(texture, picture);
}

void Painter::BlurInto(GlTexture& to, const std::shared_ptr<GlTexture>& from, Vec2 tap) {
  const Rect area = {kZero, kOne};
  _batch.SetTarget(WholeOf(to, area));
  Clear(0);
  _batch.SetStyle({.shading = Shading::Blur, .parameters = {tap.x, tap.y}});
  Mesh mesh;
  const Placement source{from};
  _batch.Add(mesh.AddRect(area.min, area.max, {1, 1, 1, 1}), &source, {{}, area});
  _batch.Flush();
}

void Painter::PaintMasks(const DrawList& list, int innermost, const Target& target, float pixelsPerUnit) {
  _batch.Flush();
  const int width = std::max(target.x + target.width, _masks ? _masks->Width() : 0);
  const int height = std::max(target.y + target.height, _masks ? _masks->Height() : 0);
  if (!_masks || _masks->Width() < width || _masks->Height() < height) {
    _masks = std::make_unique<GlTexture>(width, height);
  }
  Target coverage = target;
  coverage.framebuffer = _masks->Framebuffer();
  _batch.SetTarget(coverage);
  const Rect clip = list.Shapes()[innermost].clip;
  ClearArea(coverage, clip);

  _invertedMasks.fill(1);  // an unused channel stays empty, which inverted lets everything through
  for (int channel = 0, index = innermost; channel < kMaskChannels && index != DrawList::kNoShape; ++channel) {
    const DrawList::Shape& shape = list.Shapes()[index];
    _invertedMasks[channel] = shape.isInverted ? 1 : 0;
    _batch.SetStyle({.shading = Shading::Coverage, .colorMask = 8 >> channel});
    AddMesh(*shape.graphic, {shape.toWorld, clip}, pixelsPerUnit);
    index = shape.outer;
  }
  _batch.SetTarget(target);
}

Style Painter::StyleOf(const DrawList::Entry& entry) const {
  const Material& material = entry.graphic->GetMaterial();
  Style style{.colorMask = material.colorMask};
  if (entry.shape != DrawList::kNoShape) {
    style.masks = _masks.get();
    style.invertedMasks = _invertedMasks;
  }

  if (const auto* shine = std::get_if<ShineEffect>(&material.effect)) {
    const auto& [location, width, slope, color] = *shine;
    const float reach = width + std::abs(slope) / 2;
    if (location > -reach && location < 1 + reach) {
      style.shading = Shading::Shine;
      style.parameters = {location, width, slope, 0, color.r, color.g, color.b, color.a};
    }
  } else if (const auto* curtain = std::get_if<CurtainEffect>(&material.effect)) {
    style.shading = Shading::Curtain;
    style.parameters = ParametersOf(*curtain);
  } else if (const auto* ellipse = std::get_if<EllipseEffect>(&material.effect)) {
    style.shading = Shading::Ellipse;
    style.parameters = {std::max(ellipse->radius.x, kMinExtent), std::max(ellipse->radius.y, kMinExtent),
                        std::min(ellipse->solidShare, 1 - kMinExtent)};
  } else if (const auto* map = std::get_if<AlphaMapEffect>(&material.effect); map && map->texture) {
    if (const Placement* placement = _textures.Find(*map->texture); placement && placement->page) {
      style.shading = Shading::AlphaMap;
      style.alphaMap = placement->page.get();
      style.parameters = {placement->uvOrigin.x, placement->uvOrigin.y, placement->uvSize.x, placement->uvSize.y};
    }
  }
  if (style.shading != Shading::Plain) style.toShares = ToShares(entry);
  return style;
}

void Painter::AddMesh(Graphic& graphic, Brush brush, float pixelsPerUnit) {
  if (graphic.IsMeshInWorldSpace()) brush.toWorld = {};
  const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
  int textureIndex = -1;
  const Placement* placement = nullptr;
  for (const Quad& quad : mesh.Quads()) {
    if (quad.texture != textureIndex) {
      textureIndex = quad.texture;
      placement = textureIndex < 0 ? nullptr : _textures.Find(*mesh.Textures()[textureIndex]);
    }
    if (textureIndex < 0 || (placement && placement->page)) _batch.Add(quad, placement, brush);
  }
}

}  // namespace engine::gl
