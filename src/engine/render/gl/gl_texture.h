#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine::gl {

// Owns one texture on the GPU, and the framebuffer that draws into it once it has been used as a target.
class GlTexture {
 public:
  // A coverage texture has one channel, which it shows in all four.
  enum class Format { Rgba, Coverage };

  GlTexture(int width, int height, Format format = Format::Rgba, int mipLevels = 1);
  // A stack of pictures of one size, read by one sampler and drawn into one at a time.
  static std::unique_ptr<GlTexture> Layered(int width, int height, int layers);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Format GetFormat() const { return _format; }
  int MipLevels() const { return _mipLevels; }
  int Layers() const { return std::max(_layers, 1); }
  std::size_t Bytes() const;

  void Upload(int level, int x, int y, int width, int height, const void* pixels);
  // Puts every level of another texture of the same format into the top left corner of this one.
  void CopyFrom(const GlTexture& from);
  void Bind(int unit) const;
  unsigned Framebuffer(int layer = 0);

 private:
  GlTexture(int width, int height, int layers);
  unsigned Target() const;

  int _width;
  int _height;
  Format _format;
  int _mipLevels;
  int _layers = 0;  // none for a plain texture
  unsigned _texture = 0;
  std::vector<unsigned> _framebuffers;  // by layer, made when first drawn into
};

// Waits until the driver has drawn all that it was handed. The software rasteriser holds every texture that a pass
// read, deleted since or not, until it reuses that pass's memory for a later one; and it takes new memory for a pass
// that comes while another is still being drawn, which it reuses only when as many passes are under way again. A pass
// that overlapped another could so keep pages in memory for the rest of the run, long after they left the scene.
// Passes therefore go to the driver one at a time: this is called before the next one starts, at every change of
// framebuffer, around a copy between textures, and when a frame is drawn.
void FinishPasses();

}  // namespace engine::gl
