#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine::gl {

class GlTexture;
struct Placement;

// A rectangle of a framebuffer, and the part of the world that is drawn into it.
struct Target {
  unsigned framebuffer = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Rect area;
  bool isTopRowFirst = false;  // as in textures and bitmaps; a window has its bottom row first
};

// What all the quads of one draw call have in common.
struct Style {
  Shading shading = Shading::Plain;
  std::array<float, 12> parameters{};
  std::array<float, 6> toShares{};
  const GlTexture* alphaMap = nullptr;
  const GlTexture* masks = nullptr;  // layered; each quad names its place there
  std::array<float, 4> invertedMasks{};
  int maskChannels = 0;  // from its place on, how many channels a quad reads
  int colorMask = Material::kAllChannels;

  bool operator==(const Style&) const = default;
};

// What is applied to a quad's corners on their way into the batch.
struct Brush {
  static constexpr int kUnmasked = 255;

  Affine toWorld;
  Rect clip;
  float alpha = 1;
  float grayscale = 0;
  bool additive = false;
  // Where the coverage of this quad's masks lies in the style's masks: the layer times four and the first channel. A
  // quad that no mask cuts has none, and may so share a masked call. Coverage itself is drawn into that very channel.
  int maskPlace = kUnmasked;
};

// Gathers quads into draw calls. A call reads several textures, and rectangular clipping is done here on the geometry,
// so a new call starts only for a change of style, one texture too many, a large quad, or where the quads gathered are
// cheaper drawn in several calls: a software rasteriser reads every texture of a call for every pixel that the call
// covers. Quads that share no pixel may be drawn grouped by page rather than in their order, to the same pixels, where
// that reads fewer in no more calls.
class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void SetTarget(const Target& target);
  void SetStyle(const Style& style);
  void Add(const Quad& quad, const Placement* texture, const Brush& brush);
  void Flush();

  bool HasQuads() const { return !_vertices.empty(); }  // waiting for the next call

  // A corner's colour as the call takes it: premultiplied, in bytes, with no alpha when it is added.
  static std::array<std::uint8_t, 4> ColorOf(const Color& color, const Brush& brush);
  // Whether a quad would leave every pixel as it was: nothing in any channel at any corner. Shadings that blend the
  // colour leave out such a quad; only coverage and blurs draw their texels whatever it is.
  static bool PaintsNothing(const Quad& quad, const Brush& brush);

  void ResetCounts() { _drawCalls = _quads = _pagesRead = 0; }
  int DrawCalls() const { return _drawCalls; }
  int Quads() const { return _quads; }
  int PagesRead() const { return _pagesRead; }

 private:
  struct GpuVertex {
    float x, y, u, v;
    std::array<std::uint8_t, 4> color;
    std::uint8_t slot;
    std::uint8_t grayscale;
    std::uint8_t maskPlace;
    float level;
  };

  // What a quad's corners share besides the brush: its texture and the mipmap level to read it at.
  struct Reading {
    const Placement* texture = nullptr;
    float level = 0;
  };

  // Quads of the batch, from the first up to the last, that one call draws.
  struct Span {
    std::size_t first = 0;
    std::size_t end = 0;
  };
  // Quads of one page (or none) that are drawn one after the other, chained in the order they joined.
  struct Run {
    std::uint8_t slot = 0;
    Rect bounds;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
  };
  // Quads in a row that read one page, or none.
  struct Stretch {
    Span quads;
    unsigned pages = 0;  // a bit for each slot
    double pixels = 0;
  };

  void KeepToOnePage(const Placement* texture);
  bool Regroup();
  bool MayTouch(const Run& run, const Rect& bounds, int& compared) const;
  void TakeStretches(const std::vector<GpuVertex>& vertices);
  double ReadsOf(std::size_t begin, std::size_t end) const;
  double Split(std::vector<Span>& calls);
  bool SplitReadingLess(std::size_t mostCalls, double reads);
  void Draw(Span quads);
  float LevelOf(const std::array<Vertex, 4>& corners, const Placement& texture) const;
  void AddClipped(const Vertex& a, const Vertex& b, const Vertex& c, const Reading& reading, const Brush& brush);
  void Emit(const std::array<Vertex, 4>& corners, const Reading& reading, const Brush& brush);
  std::uint8_t SlotOf(const GlTexture& page);

  Shaders _shaders;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;

  Target _target;
  Style _style;
  std::vector<GpuVertex> _vertices;
  std::vector<const GlTexture*> _pages;
  // What regrouping and splitting the batch work with, kept so that a still frame allocates nothing.
  std::vector<GpuVertex> _regrouped;
  std::vector<Run> _runs;
  std::vector<Rect> _quadBounds;
  std::vector<std::uint32_t> _nextInRun;
  std::vector<Stretch> _stretches;
  std::vector<double> _leastCosts;
  std::vector<std::size_t> _lastCallBegins;
  std::vector<Span> _calls;
  std::vector<Span> _regroupedCalls;
  // By slot: whether a quad reads the page at a smaller level than its full size.
  std::array<bool, kTextureSlots> _readsSmallerLevels{};
  std::size_t _pageLimit = kTextureSlots;
  // Reads a page without its mipmaps, for a call that reads it only at its full size: the software rasteriser reads a
  // texture of one level more cheaply than the first of several, to the same pixels.
  unsigned _fullSizeSampler = 0;
  int _drawCalls = 0;
  int _quads = 0;
  int _pagesRead = 0;
};

}  // namespace engine::gl
