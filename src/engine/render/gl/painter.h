#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/texture.h"

namespace engine::gl {

// Turns a draw list into pixels: gets its meshes and textures ready, then sends it through the batch.
//
// Sprite-shaped masks are not stencilled, which would leave jagged edges. The masks that apply to a graphic are drawn
// into a texture of their own, one to each channel, and the graphic is multiplied by what it finds there.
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

  void PaintMasks(const DrawList& list, int innermost, const Target& target, float pixelsPerUnit);
  Style StyleOf(const DrawList::Entry& entry) const;
  void AddMesh(Graphic& graphic, Brush brush, float pixelsPerUnit);

  TextureStore _textures;
  QuadBatch _batch;
  std::unique_ptr<GlTexture> _masks;
  std::array<float, 4> _invertedMasks{};
};

}  // namespace engine::gl
