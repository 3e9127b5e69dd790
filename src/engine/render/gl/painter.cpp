#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <variant>

#include "engine/render/prepared_picture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine::gl {
namespace {

constexpr int kMaskChannels = 4;  // masks nested deeper still clip by their rectangles
// Masks that overlap are drawn together into places of their own, as far as there are places: the channels of a layer
// that their nesting leaves free, then those of further layers. Every layer is as large as the target, and the
// software rasteriser clears all of a layer when it is made.
constexpr int kMaskLayers = 4;
constexpr float kBlurTaps = 3;  // on each side of a pixel
constexpr float kMinExtent = 1e-4f;
// A quad at least this share of the target is cut around the opaque rectangles painted over it later, those of at
// least the second share: a backdrop around the cards of a dialog, a board's ground around its cells.
constexpr float kLeastCutShare = 0.02f;
constexpr float kLeastHoleShare = 0.004f;
// Into no more than this many pieces, past which what is left of a quad is painted in the pieces it has.
constexpr std::size_t kMostPieces = 256;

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
void ClearArea(const Target& target, const Rect& area, int colorMask = Material::kAllChannels) {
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
  glColorMask((colorMask & 8) != 0, (colorMask & 4) != 0, (colorMask & 2) != 0, (colorMask & 1) != 0);
  Clear(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

// How many channels a mask and those around it take, and which of them let through what lies outside: the masks drawn
// together must agree on it, as their graphics share it in their style.
struct Nesting {
  int channels = 0;
  std::array<float, kMaskChannels> inverted{1, 1, 1, 1};  // an unused channel stays empty, which inverted passes

  bool operator==(const Nesting&) const = default;
};

Nesting NestingOf(const DrawList& list, int innermost) {
  Nesting nesting;
  for (int index = innermost; nesting.channels < kMaskChannels && index != DrawList::kNoShape; ++nesting.channels) {
    const DrawList::Shape& shape = list.Shapes()[index];
    nesting.inverted[nesting.channels] = shape.isInverted ? 1 : 0;
    index = shape.outer;
  }
  return nesting;
}

// The size of a pixel of the target in the world, taken as the larger of its sides.
float PixelOf(const Target& target) {
  return std::max(target.area.Width() / static_cast<float>(std::max(1, target.width)),
                  target.area.Height() / static_cast<float>(std::max(1, target.height)));
}

Rect Grown(const Rect& rect, float margin) {
  return {rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}};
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

// A graphic that would leave every pixel as it found it, such as one that only catches taps or one faded out by its
// colour, is not painted: it would set a style and make a call end for nothing. Input finds it in the list all the
// same.
bool PaintsNothing(const DrawList::Entry& entry, float pixelsPerUnit) {
  Graphic& graphic = *entry.graphic;
  const Brush brush{.alpha = entry.alpha, .additive = graphic.IsAdditive()};
  return std::ranges::all_of(graphic.GetMesh(pixelsPerUnit).Quads(),
                             [&brush](const Quad& quad) { return QuadBatch::PaintsNothing(quad, brush); });
}

// Where a graphic can leave pixels: around its quads, within its clip, with a pixel to spare all round. None when it
// has nothing to draw there.
std::optional<Rect> AreaOf(const DrawList::Entry& entry, const Target& target, float pixelsPerUnit) {
  Graphic& graphic = *entry.graphic;
  const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
  if (PaintsNothing(entry, pixelsPerUnit)) return std::nullopt;
  const Affine toWorld = graphic.IsMeshInWorldSpace() ? Affine{} : entry.toWorld;
  Vec2 min = toWorld.Point(mesh.Quads().front().corners[0].position);
  Vec2 max = min;
  for (const Quad& quad : mesh.Quads()) {
    for (const Vertex& corner : quad.corners) {
      const Vec2 point = toWorld.Point(corner.position);
      min = Min(min, point);
      max = Max(max, point);
    }
  }
  min = Max(min, entry.clip.min);
  max = Min(max, entry.clip.max);
  if (min.x > max.x || min.y > max.y) return std::nullopt;
  return Grown({min, max}, PixelOf(target));
}

// The least and the most of a quad's texture coordinates.
Rect UvBoundsOf(const Quad& quad) {
  Rect bounds{quad.corners[0].uv, quad.corners[0].uv};
  for (const Vertex& corner : quad.corners) bounds = {Min(bounds.min, corner.uv), Max(bounds.max, corner.uv)};
  return bounds;
}

bool ReadsNothing(const Quad& quad, const Placement* picture) {
  if (!picture || !picture->blocks) return false;
  const Rect uv = UvBoundsOf(quad);
  return picture->blocks->AreEmpty(uv.min, uv.max);
}

bool Spans(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Whether what a material draws is as opaque as the quads' colours: a plain material that writes every channel, or
// a curtain of an opaque colour that is closed all over.
bool KeepsOpacity(const Material& material) {
  if (material.colorMask != Material::kAllChannels) return false;
  if (std::holds_alternative<std::monostate>(material.effect)) return true;
  const auto* curtain = std::get_if<CurtainEffect>(&material.effect);
  return curtain && curtain->opening <= 0 && curtain->color.a >= 1;
}

// Whether the corners of a quad, in their order, lie on the sides of a rectangle that is not turned. Its sides then
// stay where they are, to the bit, when it is cut by a rectangle.
bool IsUpright(const std::array<Vec2, 4>& at) {
  return (at[0].x == at[1].x && at[2].x == at[3].x && at[0].y == at[3].y && at[1].y == at[2].y) ||
         (at[0].y == at[1].y && at[2].y == at[3].y && at[0].x == at[3].x && at[1].x == at[2].x);
}

// The rectangle of the world that a quad of a mesh covers opaquely, when it is at least `leastArea`: an upright one, as
// a backdrop, a curtain or the middle of a panel is, of an opaque colour, and of no picture or only opaque texels of
// one, as it has been placed. None for any other: a quad turned ever so slightly is taken not to, lest its edges leave
// a pixel uncovered. The picture is looked up last, as most quads are glyphs too small to matter.
std::optional<Rect> OpaqueRectOf(const Quad& quad, const Mesh& mesh, const TextureStore& textures,
                                 const Affine& toWorld, float leastArea) {
  std::array<Vec2, 4> at;
  for (std::size_t corner = 0; corner < at.size(); ++corner) {
    if (!(quad.corners[corner].color.a >= 1)) return std::nullopt;
    at[corner] = toWorld.Point(quad.corners[corner].position);
  }
  const Rect rect{Min(at[0], at[2]), Max(at[0], at[2])};
  if (!IsUpright(at) || !(rect.Width() * rect.Height() >= leastArea)) return std::nullopt;
  if (quad.texture >= 0) {
    const Placement* picture = textures.Find(*mesh.Textures()[quad.texture]);
    if (!picture || !picture->page || !picture->blocks) return std::nullopt;
    const Rect uv = UvBoundsOf(quad);
    if (!picture->blocks->AreOpaque(uv.min, uv.max)) return std::nullopt;
  }
  return rect;
}

// Whether a graphic paints its quads in the colours that they carry, whatever lies beneath: at full alpha in its group,
// blended normally, cut by no mask.
bool PaintsAsItsQuads(const DrawList::Entry& entry) {
  const Graphic& graphic = *entry.graphic;
  return entry.alpha >= 1 && entry.shape == DrawList::kNoShape && !graphic.IsAdditive() &&
         KeepsOpacity(graphic.GetMaterial());
}

// Whether a graphic paints every pixel of the target with a colour of its own, whatever lies beneath, cut by no
// rectangle within the target.
bool HidesWhatLiesBeneath(const DrawList::Entry& entry, const Target& target, const TextureStore& textures,
                          float pixelsPerUnit) {
  Graphic& graphic = *entry.graphic;
  if (!PaintsAsItsQuads(entry) || !Spans(entry.clip, target.area)) return false;
  const Affine toWorld = graphic.IsMeshInWorldSpace() ? Affine{} : entry.toWorld;
  const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
  const float targetArea = target.area.Width() * target.area.Height();
  return std::ranges::any_of(mesh.Quads(), [&](const Quad& quad) {
    const std::optional<Rect> covered = OpaqueRectOf(quad, mesh, textures, toWorld, targetArea);
    return covered && Spans(*covered, target.area);
  });
}

// Where painting starts: at the last graphic that hides all that lies beneath it, or at the first of the list. What
// is hidden is still prepared, so that it shows at once when its cover goes.
std::size_t FirstShown(const DrawList& list, const Target& target, const TextureStore& textures, float pixelsPerUnit) {
  const std::span<const DrawList::Entry> entries = list.Entries();
  for (std::size_t index = entries.size(); index > 0; --index) {
    const DrawList::Entry& entry = entries[index - 1];
    if (IsVisible(entry, target) && HidesWhatLiesBeneath(entry, target, textures, pixelsPerUnit)) return index - 1;
  }
  return 0;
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
  const std::span<const DrawList::Entry> entries = list.Entries();
  int paintedShape = DrawList::kNoShape;
  const std::size_t first = FirstShown(list, target, _textures, pixelsPerUnit);
  FindHoles(list, first, target, pixelsPerUnit);
  for (std::size_t index = first; index < entries.size();) {
    const DrawList::Entry& entry = entries[index];
    if (!IsVisible(entry, target) || PaintsNothing(entry, pixelsPerUnit)) {
      ++index;
    } else if (entry.shape != DrawList::kNoShape && entry.shape != paintedShape) {
      index = GatherRun(list, index, target, pixelsPerUnit);
      PaintRun(list, target, pixelsPerUnit);
      for (const Placed& placed : _run) {
        if (placed.entry->shape != DrawList::kNoShape) paintedShape = placed.entry->shape;
      }
    } else {
      PaintEntry(entry, StyleOf(entry, entry.shape != DrawList::kNoShape), pixelsPerUnit);
      ++index;
    }
  }
  _batch.Flush();
}

void Painter::PaintEntry(const DrawList::Entry& entry, const Style& style, float pixelsPerUnit) {
  Graphic& graphic = *entry.graphic;
  _batch.SetStyle(style);
  AddMesh(graphic,
          {entry.toWorld, entry.clip, entry.alpha, graphic.Grayscale(), graphic.IsAdditive(), PlaceOf(entry.shape)},
          pixelsPerUnit, &entry);
}

// The opaque rectangles that graphics from the first painted on leave, each drawn in by a pixel on every side and to
// whole pixels, so that what is cut around them is cut between pixels and the pixels along their edges are painted
// as before, first by what lies beneath and then by them.
void Painter::FindHoles(const DrawList& list, std::size_t first, const Target& target, float pixelsPerUnit) {
  _holes.clear();
  const std::span<const DrawList::Entry> entries = list.Entries();
  const float targetArea = target.area.Width() * target.area.Height();
  _leastCut = kLeastCutShare * targetArea;
  const float leastHole = kLeastHoleShare * targetArea;
  const Vec2 pixelsPerUnitOfTarget = Vec2{static_cast<float>(target.width), static_cast<float>(target.height)} /
                                     Max(target.area.Size(), {kMinExtent, kMinExtent});
  const auto toWholePixels = [&](float at, float origin, float scale, bool isMin) {
    const float pixel = (at - origin) * scale;
    return origin + (isMin ? std::ceil(pixel) + 1 : std::floor(pixel) - 1) / scale;
  };
  for (std::size_t index = first; index < entries.size(); ++index) {
    const DrawList::Entry& entry = entries[index];
    if (!IsVisible(entry, target) || !PaintsAsItsQuads(entry)) continue;
    Graphic& graphic = *entry.graphic;
    const Affine toWorld = graphic.IsMeshInWorldSpace() ? Affine{} : entry.toWorld;
    const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
    for (const Quad& quad : mesh.Quads()) {
      const std::optional<Rect> covered = OpaqueRectOf(quad, mesh, _textures, toWorld, leastHole);
      if (!covered) continue;
      const Vec2 min = Max(covered->min, Max(entry.clip.min, target.area.min));
      const Vec2 max = Min(covered->max, Min(entry.clip.max, target.area.max));
      const Rect hole{{toWholePixels(min.x, target.area.min.x, pixelsPerUnitOfTarget.x, true),
                       toWholePixels(min.y, target.area.min.y, pixelsPerUnitOfTarget.y, true)},
                      {toWholePixels(max.x, target.area.min.x, pixelsPerUnitOfTarget.x, false),
                       toWholePixels(max.y, target.area.min.y, pixelsPerUnitOfTarget.y, false)}};
      if (hole.Width() > 0 && hole.Height() > 0 && hole.Width() * hole.Height() >= leastHole) {
        _holes.push_back({hole, &entry});
      }
    }
  }
}

// Adds a large quad in the pieces of it that the holes of later graphics leave, each as the quad cut to a rectangle.
void Painter::AddAroundHoles(const Quad& quad, const Placement* texture, const Brush& brush,
                             const DrawList::Entry& entry) {
  std::array<Vec2, 4> at;
  for (std::size_t corner = 0; corner < at.size(); ++corner) {
    at[corner] = brush.toWorld.Point(quad.corners[corner].position);
  }
  const Rect whole{Max(Min(at[0], at[2]), brush.clip.min), Min(Max(at[0], at[2]), brush.clip.max)};
  // A turned quad is left whole: cut, its slanting sides would move by a bit here and there.
  if (_holes.empty() || !IsUpright(at) || !(whole.Width() * whole.Height() >= _leastCut)) {
    _batch.Add(quad, texture, brush);
    return;
  }
  _pieces.assign(1, whole);
  for (const Hole& hole : _holes) {
    if (hole.entry <= &entry || !hole.area.Overlaps(whole)) continue;
    _cut.clear();
    for (const Rect& piece : _pieces) {
      if (!hole.area.Overlaps(piece)) {
        _cut.push_back(piece);
        continue;
      }
      const float bottom = std::max(piece.min.y, hole.area.min.y);
      const float top = std::min(piece.max.y, hole.area.max.y);
      if (hole.area.min.y > piece.min.y) _cut.push_back({piece.min, {piece.max.x, hole.area.min.y}});
      if (hole.area.max.y < piece.max.y) _cut.push_back({{piece.min.x, hole.area.max.y}, piece.max});
      if (hole.area.min.x > piece.min.x) _cut.push_back({{piece.min.x, bottom}, {hole.area.min.x, top}});
      if (hole.area.max.x < piece.max.x) _cut.push_back({{hole.area.max.x, bottom}, {piece.max.x, top}});
    }
    if (_cut.size() > kMostPieces) break;
    std::swap(_pieces, _cut);
  }
  Brush cut = brush;
  for (const Rect& piece : _pieces) {
    cut.clip = piece;
    _batch.Add(quad, texture, cut);
  }
}

int Painter::PlaceOf(int shape) const {
  const auto found = std::ranges::find(_runShapes, shape, &RunShape::shape);
  return shape == DrawList::kNoShape || found == _runShapes.end() ? Brush::kUnmasked : found->Place();
}

// Starts at a graphic whose mask is not drawn yet. The run takes the masks that follow while they nest alike and each
// finds a place in the coverage where it lies apart from those taken, then the graphics from there on that are under
// those masks, overlap them or draw nothing, up to the first that is none of these. Gives where the run ends.
std::size_t Painter::GatherRun(const DrawList& list, std::size_t begin, const Target& target, float pixelsPerUnit) {
  const std::span<const DrawList::Entry> entries = list.Entries();
  const float pixel = PixelOf(target);
  const auto clipOf = [&list, pixel](int shape) { return Grown(list.Shapes()[shape].clip, pixel); };
  const Nesting nesting = NestingOf(list, entries[begin].shape);
  const auto isHeld = [this](int shape) {
    return std::ranges::find(_runShapes, shape, &RunShape::shape) != _runShapes.end();
  };

  _runShapes.clear();
  for (std::size_t index = begin; index < entries.size(); ++index) {
    const int shape = entries[index].shape;
    if (!IsVisible(entries[index], target) || shape == DrawList::kNoShape || isHeld(shape)) continue;
    if (NestingOf(list, shape) != nesting) break;
    const Rect clip = clipOf(shape);
    const int placesInALayer = kMaskChannels / nesting.channels;
    int place = 0;
    for (; place < kMaskLayers * placesInALayer; ++place) {
      const RunShape candidate{shape, place / placesInALayer, place % placesInALayer * nesting.channels};
      const bool liesApart = std::ranges::none_of(_runShapes, [&](const RunShape& taken) {
        return taken.Place() == candidate.Place() && clipOf(taken.shape).Overlaps(clip);
      });
      if (liesApart) {
        _runShapes.push_back(candidate);
        break;
      }
    }
    if (place == kMaskLayers * placesInALayer) break;
  }

  _run.clear();
  std::size_t end = begin;
  for (; end < entries.size(); ++end) {
    const DrawList::Entry& entry = entries[end];
    if (!IsVisible(entry, target)) continue;
    if (entry.shape != DrawList::kNoShape && !isHeld(entry.shape)) break;
    const std::optional<Rect> area = AreaOf(entry, target, pixelsPerUnit);
    const bool isNear = area && std::ranges::any_of(_runShapes, [&](const RunShape& taken) {
                          return clipOf(taken.shape).Overlaps(*area);
                        });
    if (entry.shape == DrawList::kNoShape && area && !isNear) break;
    Placed placed{.entry = &entry, .area = area.value_or(Rect{}), .isEmpty = !area};
    for (const Placed& earlier : _run) placed.waitsFor += area && !earlier.isEmpty && earlier.area.Overlaps(*area);
    _run.push_back(placed);
  }
  std::erase_if(_runShapes, [this](const RunShape& taken) {
    return std::ranges::none_of(_run, [&taken](const Placed& placed) { return placed.entry->shape == taken.shape; });
  });
  return end;
}

// Any two graphics that may share a pixel keep their order; of those free to go next, one that keeps the style of the
// last goes first, so that they share a draw call. A graphic that no mask cuts may also take the masked style, reading
// no place, so that a picture and the frame over it need not part; it keeps its own when that fits as well, when
// neither does, and when the call so far holds nothing. What draws nothing is left out.
void Painter::PaintRun(const DrawList& list, const Target& target, float pixelsPerUnit) {
  PaintMasks(list, target, pixelsPerUnit);
  std::size_t left = 0;
  for (Placed& placed : _run) {
    if (placed.isEmpty) continue;
    placed.style = StyleOf(*placed.entry, placed.entry->shape != DrawList::kNoShape);
    placed.maskedStyle = StyleOf(*placed.entry, true);
    ++left;
  }
  std::optional<Style> last;
  const auto fits = [&last](const Placed& placed) {
    return last && (placed.style == *last || placed.maskedStyle == *last);
  };
  for (; left > 0; --left) {
    std::size_t next = _run.size();
    for (std::size_t index = 0; index < _run.size(); ++index) {
      const Placed& placed = _run[index];
      if (placed.isEmpty || placed.isPainted || placed.waitsFor > 0) continue;
      if (next == _run.size()) next = index;
      if (fits(placed)) {
        next = index;
        break;
      }
    }
    Placed& painted = _run[next];
    const bool joins = _batch.HasQuads() && fits(painted) && painted.style != *last;
    last = joins ? painted.maskedStyle : painted.style;
    PaintEntry(*painted.entry, *last, pixelsPerUnit);
    painted.isPainted = true;
    for (std::size_t index = next + 1; index < _run.size(); ++index) {
      Placed& later = _run[index];
      later.waitsFor -= !later.isEmpty && later.area.Overlaps(painted.area);
    }
  }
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

// Draws the coverage of the run's masks, one call for each layer. The texture grows to the largest target and to as
// many layers as a run has needed, and keeps that size.
void Painter::PaintMasks(const DrawList& list, const Target& target, float pixelsPerUnit) {
  _batch.Flush();
  const int layers = std::ranges::max(_runShapes, {}, &RunShape::layer).layer + 1;
  const int width = std::max(target.x + target.width, _masks ? _masks->Width() : 0);
  const int height = std::max(target.y + target.height, _masks ? _masks->Height() : 0);
  if (!_masks || _masks->Width() < width || _masks->Height() < height || _masks->Layers() < layers) {
    _masks = GlTexture::Layered(width, height, std::max(layers, _masks ? _masks->Layers() : 1));
  }
  const std::span<const DrawList::Shape> shapes = list.Shapes();
  const Nesting nesting = NestingOf(list, _runShapes.front().shape);
  _invertedMasks = nesting.inverted;
  _maskChannels = nesting.channels;
  const int ownChannels = (0xF0 >> nesting.channels) & 0xF;
  for (int layer = 0; layer < layers; ++layer) {
    Target coverage = target;
    coverage.framebuffer = _masks->Framebuffer(layer);
    _batch.SetTarget(coverage);
    // All are cleared first: the margin of one may reach into its neighbour.
    for (const RunShape& taken : _runShapes) {
      if (taken.layer == layer) ClearArea(coverage, shapes[taken.shape].clip, ownChannels >> taken.channel);
    }
    _batch.SetStyle({.shading = Shading::Coverage});
    for (const RunShape& taken : _runShapes) {
      if (taken.layer != layer) continue;
      int index = taken.shape;
      for (int channel = 0; channel < nesting.channels; ++channel, index = shapes[index].outer) {
        AddMesh(
            *shapes[index].graphic,
            {.toWorld = shapes[index].toWorld, .clip = shapes[taken.shape].clip, .maskPlace = taken.Place() + channel},
            pixelsPerUnit);
      }
    }
  }
  _batch.SetTarget(target);
}

Style Painter::StyleOf(const DrawList::Entry& entry, bool readsMasks) const {
  const Material& material = entry.graphic->GetMaterial();
  Style style{.colorMask = material.colorMask};
  if (readsMasks) {
    style.masks = _masks.get();
    style.invertedMasks = _invertedMasks;
    style.maskChannels = _maskChannels;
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

// A quad that reads only the empty part of its picture, as the middle of a frame drawn sliced over a board or a panel
// does, is left out: it would leave every pixel as it was, and a software rasteriser would read its pages for every
// one of them.
void Painter::AddMesh(Graphic& graphic, Brush brush, float pixelsPerUnit, const DrawList::Entry* entry) {
  if (graphic.IsMeshInWorldSpace()) brush.toWorld = {};
  const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
  int textureIndex = -1;
  const Placement* placement = nullptr;
  for (const Quad& quad : mesh.Quads()) {
    if (quad.texture != textureIndex) {
      textureIndex = quad.texture;
      placement = textureIndex < 0 ? nullptr : _textures.Find(*mesh.Textures()[textureIndex]);
    }
    if (textureIndex >= 0 && !(placement && placement->page)) continue;
    if (ReadsNothing(quad, placement)) continue;
    if (entry) {
      AddAroundHoles(quad, placement, brush, *entry);
    } else {
      _batch.Add(quad, placement, brush);
    }
  }
}

}  // namespace engine::gl
