#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/texture.h"

namespace engine::gl {

// Turns a draw list into pixels: gets its meshes and textures ready, then sends it through the batch.
//
// Sprite-shaped masks are not stencilled, which would leave jagged edges. The masks that apply to a graphic are drawn
// into a texture of their own, one to each channel, and the graphic is multiplied by what it finds there. Masks that
// follow one another, such as a row or a crowd of avatars, are drawn into that texture together, those that overlap
// into other channels or layers of it; each quad names where its masks lie, and the graphics around them are then
// painted in an order that lets them share draw calls without changing a pixel.
//
// Nothing is painted beneath a graphic that covers the whole target opaquely, in a colour such as a closed curtain's or
// with a picture that has no texel less than opaque, such as a dialog's backdrop: the software rasteriser would spend
// most of such a frame on pixels that are painted over. What lies beneath still has its meshes built and its pictures
// loaded, so that it shows in the very frame its cover goes.
class Painter {
 public:
  void BeginFrame();
  void EndFrame();

  // Clears the target's whole framebuffer to black and draws the list into its rectangle.
  void Paint(const DrawList& list, const Target& target, float pixelsPerUnit);

  const QuadBatch& Batch() const { return _batch; }
  const TextureStore& Textures() const { return _textures; }

 private:
  void Prepare(Graphic& graphic, float pixelsPerUnit);
  void TakeSnapshot(const std::shared_ptr<Texture>& texture, float pixelsPerUnit);
  void BlurInto(GlTexture& to, const std::shared_ptr<GlTexture>& from, Vec2 tap);

  // A graphic of a run, and how many of the graphics before it in the list that it may touch are still to be painted.
  struct Placed {
    const DrawList::Entry* entry = nullptr;
    Rect area;
    bool isEmpty = true;
    int waitsFor = 0;
    bool isPainted = false;
    Style style;
    Style maskedStyle;  // the same, reading the masks; for one that a mask cuts, its style
  };

  std::size_t GatherRun(const DrawList& list, std::size_t begin, const Target& target, float pixelsPerUnit);
  void PaintRun(const DrawList& list, const Target& target, float pixelsPerUnit);
  void PaintMasks(const DrawList& list, const Target& target, float pixelsPerUnit);
  void PaintEntry(const DrawList::Entry& entry, const Style& style, float pixelsPerUnit);
  Style StyleOf(const DrawList::Entry& entry, bool readsMasks) const;
  // Where the coverage of a shape of the last run lies, for its graphics' quads.
  int PlaceOf(int shape) const;
  // Quads of a graphic of the list are cut around the holes that later ones leave; those of a mask's shape are not.
  void AddMesh(Graphic& graphic, Brush brush, float pixelsPerUnit, const DrawList::Entry* entry = nullptr);
  void FindHoles(const DrawList& list, std::size_t first, const Target& target, float pixelsPerUnit);
  void AddAroundHoles(const Quad& quad, const Placement* texture, const Brush& brush, const DrawList::Entry& entry);

  TextureStore _textures;
  QuadBatch _batch;
  std::unique_ptr<GlTexture> _masks;
  std::array<float, 4> _invertedMasks{};
  int _maskChannels = 0;
  // A mask of a run, by its innermost shape, and where its coverage is drawn: the layer, and the channel of the
  // innermost, the masks further out taking the channels that follow.
  struct RunShape {
    int shape = DrawList::kNoShape;
    int layer = 0;
    int channel = 0;

    int Place() const { return layer * 4 + channel; }
  };
  std::vector<RunShape> _runShapes;
  std::vector<Placed> _run;
  // Where a graphic paints opaquely, so that what the list has beneath it need not be painted there.
  struct Hole {
    Rect area;
    const DrawList::Entry* entry = nullptr;
  };
  std::vector<Hole> _holes;
  float _leastCut = 0;  // the area of a quad worth cutting
  std::vector<Rect> _pieces;
  std::vector<Rect> _cut;
};

}  // namespace engine::gl
