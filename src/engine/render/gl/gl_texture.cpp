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
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

GlTexture::~GlTexture() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
}

std::size_t GlTexture::Bytes() const {
  const std::size_t base = static_cast<std::size_t>(_width) * _height * (_format == Format::Rgba ? 4 : 1);
  return _mipLevels > 1 ? base * 4 / 3 : base;
}

void GlTexture::Upload(int level, int x, int y, int width, int height, const void* pixels) {
  Bind(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, _format == Format::Rgba ? GL_RGBA : GL_RED,
                  GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::CopyFrom(const GlTexture& from) {
  FinishPasses();
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  Bind(0);
  for (int level = 0; level < std::min(_mipLevels, from._mipLevels); ++level) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from._texture, level);
    glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, std::max(1, from._width >> level),
                        std::max(1, from._height >> level));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  glDeleteFramebuffers(1, &source);
  FinishPasses();
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _texture);
}

unsigned GlTexture::Framebuffer() {
  if (_framebuffer == 0) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  }
  return _framebuffer;
}

void FinishPasses() {
  glFinish();
}

}  // namespace engine::gl
