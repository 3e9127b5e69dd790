/*
 * Creates immutable 2D textures or layered stacks on the GPU, fills them from memory or from
 * another texture, and hands out framebuffers that draw into them. The layer count decides which
 * GL target a texture binds to, and so how its framebuffers attach it. Uploads, copies and both
 * constructors bind through unit 0, leaving that unit active with this texture on it, so a caller
 * that relies on unit 0 must bind its own again afterwards.
 */
#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <initializer_list>

namespace engine::gl {

GlTexture::GlTexture(int width, int height, Format format, int mipLevels)
    : _width(width), _height(height), _format(format), _mipLevels(mipLevels) {
  glGenTextures(1, &_texture);
  Bind(0);
  glTexStorage2D(GL_TEXTURE_2D, mipLevels, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == Format::Coverage) {
    // Green, blue and alpha all read the red channel, so a stored coverage of 0.5 is sampled as
    // (0.5, 0.5, 0.5, 0.5).
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

GlTexture::GlTexture(int width, int height, int layers)
    : _width(width), _height(height), _format(Format::Rgba), _mipLevels(1), _layers(layers) {
  glGenTextures(1, &_texture);
  Bind(0);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, layers);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D_ARRAY, filter, GL_NEAREST);
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::unique_ptr<GlTexture> GlTexture::Layered(int width, int height, int layers) {
  // At least one layer is kept, since a count of 0 would make Target() treat the texture as a
  // plain one.
  return std::unique_ptr<GlTexture>(new GlTexture(width, height, std::max(layers, 1)));
}

GlTexture::~GlTexture() {
  // Layers never drawn into still hold the name 0, which GL ignores when deleting.
  glDeleteFramebuffers(static_cast<GLsizei>(_framebuffers.size()), _framebuffers.data());
  glDeleteTextures(1, &_texture);
}

std::size_t GlTexture::Bytes() const {
  const std::size_t base = static_cast<std::size_t>(_width) * _height * (_format == Format::Rgba ? 4 : 1) * Layers();
  // A full mip chain adds a quarter, a sixteenth and so on, which nears 4/3 of the base; a shorter
  // chain takes somewhat less than this estimate.
  return _mipLevels > 1 ? base * 4 / 3 : base;
}

void GlTexture::Upload(int level, int x, int y, int width, int height, const void* pixels) {
  Bind(0);
  // Rows are tightly packed. With GL's default alignment of 4, a coverage row 5 pixels wide would
  // be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, _format == Format::Rgba ? GL_RGBA : GL_RED,
                  GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::CopyFrom(const GlTexture& from) {
  FinishPasses();
  // Only the read binding is borrowed and put back, so the framebuffer being drawn into stays
  // bound throughout.
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  Bind(0);
  for (int level = 0; level < std::min(_mipLevels, from._mipLevels); ++level) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from._texture, level);
    // Sizes halve per level but stop at 1: a 256 by 64 source copies 2 by 1 pixels at level 7.
    glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, std::max(1, from._width >> level),
                        std::max(1, from._height >> level));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  glDeleteFramebuffers(1, &source);
  FinishPasses();
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(Target(), _texture);
}

unsigned GlTexture::Target() const {
  return _layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

// Each layer has a framebuffer of its own, so that drawing into another layer is a change of framebuffer like any
// other, and waits for the passes before it. Making one leaves the framebuffer that is bound as it was: a batch may
// still have quads for it.
unsigned GlTexture::Framebuffer(int layer) {
  if (_framebuffers.empty()) _framebuffers.resize(static_cast<std::size_t>(Layers()));
  // A layer outside the stack throws here.
  unsigned& framebuffer = _framebuffers.at(static_cast<std::size_t>(layer));
  if (framebuffer == 0) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (_layers > 0) {
      glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _texture, 0, layer);
    } else {
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
  }
  return framebuffer;
}

void FinishPasses() {
  glFinish();
}

}  // namespace engine::gl
