#pragma once

#include <cstddef>

namespace engine::gl {

// Owns one texture on the GPU, and the framebuffer that draws into it once it has been used as a target.
class GlTexture {
 public:
  // A coverage texture has one channel, which it shows in all four.
  enum class Format { Rgba, Coverage };

  GlTexture(int width, int height, Format format = Format::Rgba, int mipLevels = 1);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Format GetFormat() const { return _format; }
  int MipLevels() const { return _mipLevels; }
  std::size_t Bytes() const;

  void Upload(int level, int x, int y, int width, int height, const void* pixels);
  // Puts every level of another texture of the same format into the top left corner of this one.
  void CopyFrom(const GlTexture& from);
  void Bind(int unit) const;
  unsigned Framebuffer();

 private:
  int _width;
  int _height;
  Format _format;
  int _mipLevels;
  unsigned _texture = 0;
  unsigned _framebuffer = 0;
};

}  // namespace engine::gl
