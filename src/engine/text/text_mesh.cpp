// How a Text turns its layout into quads.

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
// Glyphs do not land on whole pixels, and labels are scaled as they pop and pulse. Small ones stay crisp through both
// when they are rasterised somewhat larger than they are shown.
constexpr float kOversampling = 1.5f;
constexpr float kLargestOversampledSize = 96;
constexpr float kLargestRasterSize = 384;

int RasterSize(float pixels) {
  const float oversampled = std::max(pixels, std::min(pixels * kOversampling, kLargestOversampledSize));
  return static_cast<int>(std::lround(std::clamp(oversampled, 1.f, kLargestRasterSize)));
}

}  // namespace

// All shadows go under all outlines, and those under all letters, or each letter's outline would cut into the last.
void Text::BuildMesh(Mesh& mesh) {
  if (HasShadow()) AddLayer(mesh, Layer::Shadow);
  if (HasOutline()) AddLayer(mesh, Layer::Outline);
  AddLayer(mesh, Layer::Fill);
}

void Text::AddLayer(Mesh& mesh, Layer layer) const {
  const Rect box = Node().LocalRect();
  const Vec2 corner = Vec2{box.min.x, box.max.y} + (layer == Layer::Shadow ? _shadow : Vec2{});
  for (const TextLine& line : GetLayout().Lines()) {
    for (size_t index = line.begin; index < line.end; ++index) AddGlyph(mesh, layer, index, corner);
  }
}

void Text::AddGlyph(Mesh& mesh, Layer layer, size_t index, Vec2 boxCorner) const {
  const auto& [code, style] = _layout.Characters()[index];
  if (IsWhiteSpace(code) || IsControl(code)) return;
  const PlacedCharacter& place = _layout.Places()[index];
  const GlyphPose pose = index < _poses.size() ? _poses[index] : GlyphPose{};

  const std::optional<Color> tagged = pose.color ? pose.color : style.color;
  Color color = tagged.value_or(GetColor());
  const float alpha = pose.alpha.value_or(tagged ? color.a * Alpha() : color.a);
  if (layer != Layer::Fill) color = layer == Layer::Shadow ? _shadowColor : _outlineColor;
  color.a = layer == Layer::Fill ? alpha : alpha * color.a;
  if (color.a <= 0 || pose.scale == 0) return;

  const int rasterSize = RasterSize(place.size * PixelsPerUnit());
  const float unitsPerPixel = place.size / static_cast<float>(rasterSize);
  // An outline stays in proportion when best fit shrinks the text.
  const float shrink = _bestFit ? static_cast<float>(_layout.FontSize()) / static_cast<float>(BestFitMaxSize()) : 1;
  const float outline = layer == Layer::Fill || !HasOutline() ? 0 : _outline * shrink;
  const int growth = static_cast<int>(std::lround(4 * outline / unitsPerPixel));
  const AtlasGlyph glyph = GlyphAtlas::Default().Get({code, rasterSize, growth, style.bold});
  if (!glyph.texture) return;

  mesh.UseTexture(glyph.texture);
  Quad& quad =
      mesh.AddRect(glyph.min * unitsPerPixel, glyph.max * unitsPerPixel, color, glyph.uvTopLeft, glyph.uvBottomRight);
  const float capHeight = place.size * Font::Default().CapHeight();
  const Vec2 middle{place.advance / 2, capHeight / 2};
  for (Vertex& vertex : quad.corners) {
    if (_gradient && layer == Layer::Fill && !tagged) {
      vertex.color = color * Lerp(_gradientBottom, _gradientTop, std::clamp(vertex.position.y / capHeight, 0.f, 1.f));
    }
    if (style.italic) vertex.position.x += (vertex.position.y - middle.y) * kItalicSlant;
    vertex.position = boxCorner + place.origin + pose.offset + middle + (vertex.position - middle) * pose.scale;
  }
}

}  // namespace engine
