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
// lie apart, such as a row of avatars, are drawn into that texture together, and the graphics around them are then
// painted in an order that lets them share draw calls without changing a pixel.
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
  };

  std::size_t GatherRun(const DrawList& list, std::size_t begin, const Target& target, float pixelsPerUnit);
  void PaintRun(const DrawList& list, const Target& target, float pixelsPerUnit);
  void PaintMasks(const DrawList& list, const Target& target, float pixelsPerUnit);
  void PaintEntry(const DrawList::Entry& entry, const Style& style, float pixelsPerUnit);
  Style StyleOf(const DrawList::Entry& entry) const;
  void AddMesh(Graphic& graphic, Brush brush, float pixelsPerUnit);

  TextureStore _textures;
  QuadBatch _batch;
  std::unique_ptr<GlTexture> _masks;
  std::array<float, 4> _invertedMasks{};
  std::vector<int> _runShapes;
  std::vector<Placed> _run;
};

}  // namespace engine::gl
