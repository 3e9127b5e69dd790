#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

Bitmap::Bitmap(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> Bitmap::LoadPremultiplied(const std::string& path) {
  std::optional<Bitmap> bitmap = Load(path);
  if (!bitmap) return std::nullopt;

  auto* pixel = reinterpret_cast<std::uint8_t*>(bitmap->Data());
  for (const std::uint8_t* end = pixel + bitmap->_pixels.size() * 4; pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
  return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(_width);
  image.height = static_cast<png_uint_32>(_height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, Data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  }
}

Bitmap Bitmap::Extended(int margin, int width, int height) const {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    const Pixel* from = Data() + std::clamp(y - margin, 0, _height - 1) * _width;
    Pixel* to = result.Data() + y * width;
    std::fill_n(to, margin, from[0]);
    std::copy_n(from, _width, to + margin);
    std::fill(to + margin + _width, to + width, from[_width - 1]);
  }
  return result;
}

Bitmap Bitmap::Halved() const {
  Bitmap result(_width / 2, _height / 2);
  const int stride = _width * 4;
  auto* to = reinterpret_cast<std::uint8_t*>(result.Data());
  for (int y = 0; y < result._height; ++y) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(Data() + 2 * y * _width);
    for (int x = 0; x < result._width; ++x, from += 4) {
      for (int channel = 0; channel < 4; ++channel, ++from) {
        *to++ = static_cast<std::uint8_t>((from[0] + from[4] + from[stride] + from[stride + 4] + 2) / 4);
      }
    }
  }
  return result;
}

}  // namespace engine
