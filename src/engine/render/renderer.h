#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// Where the logical screen lies in a window: as large as fits, centred, with bars on the two remaining sides.
struct Letterbox {
  static Letterbox Fit(Vec2 screenSize, int windowWidth, int windowHeight);

  // A window pixel (origin at the top left, y down) as a world point (origin at the centre, y up).
  Vec2 ToWorld(Vec2 windowPixel) const;

  int x = 0;  // in pixels from the window's top left
  int y = 0;
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 1;
};

struct RenderStats {
  int drawCalls = 0;
  int quads = 0;
  std::size_t textureBytes = 0;
  int pagesRead = 0;  // the pages that each call reads, summed over the calls
};

// Draws the scene of the current run with OpenGL ES 3. A context must be current for as long as the renderer lives; it
// may outlive any number of runs. The constructor throws std::runtime_error when the context is not good enough.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Draws a frame into the window's framebuffer, whose size is given in pixels, and sends it to the driver. Swapping is
  // up to the caller.
  void Draw(int windowWidth, int windowHeight);

  // Draws a frame into memory, with `scale` pixels to a unit of the logical screen.
  Bitmap Screenshot(float scale = 1);

  // Of the last frame drawn.
  RenderStats Stats() const;

 private:
  class Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace engine
