/*
 * Draws the current scene either into the window or into a texture that is read back as a bitmap.
 * Both ways choose a target rectangle and a number of pixels per unit, then go through the same
 * Passes, which builds the draw list and has the painter paint it. Letterbox supplies the
 * rectangle for the window and turns window pixels back into world points.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/painter.h"

namespace engine {
namespace {

int ToPixels(float length) {
  // At least one pixel, so that a tiny window or scale still gives a size that can be drawn to.
  return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Letterbox Letterbox::Fit(Vec2 screenSize, int windowWidth, int windowHeight) {
  Letterbox box;
  // The tighter direction decides. A screen of 16 by 9 units in a window of 1000 by 900 gets
  // min(62.5, 100) = 62.5 pixels per unit, so a box of 1000 by 563 at y = (900 - 563) / 2 = 168.
  box.pixelsPerUnit = std::min(std::max(windowWidth, 1) / screenSize.x, std::max(windowHeight, 1) / screenSize.y);
  box.width = ToPixels(screenSize.x * box.pixelsPerUnit);
  box.height = ToPixels(screenSize.y * box.pixelsPerUnit);
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

Vec2 Letterbox::ToWorld(Vec2 windowPixel) const {
  return {(windowPixel.x - (x + width / 2.0f)) / pixelsPerUnit, (y + height / 2.0f - windowPixel.y) / pixelsPerUnit};
}

class Renderer::Passes {
 public:
  void DrawScene(const gl::Target& target, float pixelsPerUnit) {
    _list.Build();
    _painter.BeginFrame();
    _painter.Paint(_list, target, pixelsPerUnit);
    _painter.EndFrame();
  }

  RenderStats Stats() const {
    return {_painter.Batch().DrawCalls(), _painter.Batch().Quads(), _painter.Textures().Bytes(),
            _painter.Batch().PagesRead()};
  }

 private:
  DrawList _list;
  gl::Painter _painter;
};

Renderer::Renderer() {
  GLint version = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &version);
  // A context older than ES 3 does not know this query and leaves the version at 0, which is
  // refused here as well.
  if (version < 3) throw std::runtime_error("OpenGL ES 3 is not available");
  _passes = std::make_unique<Passes>();
}

Renderer::~Renderer() = default;

void Renderer::Draw(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  const Rect area = Camera::VisibleWorldRect();
  const Letterbox box = Letterbox::Fit(area.Size(), windowWidth, windowHeight);
  // GL counts rows from the bottom of the framebuffer, so the box's top offset becomes a bottom
  // one: 900 - 168 - 563 = 169.
  _passes->DrawScene({0, box.x, windowHeight - box.y - box.height, box.width, box.height, area}, box.pixelsPerUnit);
  // Also without a swap, as the tests and the benchmarks draw, the next frame starts once this one is drawn.
  gl::FinishPasses();
}

Bitmap Renderer::Screenshot(float scale) {
  const Rect area = Camera::VisibleWorldRect();
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  // Phrased as a negated condition so that a scale that is NaN is refused too.
  if (!(scale > 0 && std::max(area.Size().x, area.Size().y) * scale <= static_cast<float>(limit))) {
    throw std::invalid_argument("the screenshot's scale is out of range");
  }
  Bitmap bitmap(ToPixels(area.Size().x * scale), ToPixels(area.Size().y * scale));
  gl::GlTexture canvas(bitmap.Width(), bitmap.Height());
  _passes->DrawScene({canvas.Framebuffer(), 0, 0, bitmap.Width(), bitmap.Height(), area, true}, scale);
  // Nothing is bound here: the read relies on DrawScene leaving the canvas's framebuffer bound.
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  return bitmap;
}

RenderStats Renderer::Stats() const {
  return _passes->Stats();
}

}  // namespace engine
