#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture in memory, top row first: a decoded sprite on its way to the GPU, or a screenshot.
class Bitmap {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Bitmap() = default;
  Bitmap(int width, int height);

  // Decodes a PNG file as it stands; none when it cannot be read. Safe on any thread.
  static std::optional<Bitmap> Load(const std::string& path);
  // The same with its alpha premultiplied, as the GPU blends it.
  static std::optional<Bitmap> LoadPremultiplied(const std::string& path);

  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::string& path) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Pixel At(int x, int y) const { return _pixels.at(static_cast<std::size_t>(y) * _width + x); }
  Pixel* Data() { return _pixels.data(); }
  const Pixel* Data() const { return _pixels.data(); }

  // A picture of the given size that holds this one `margin` pixels from its top left, with the edges drawn out.
  Bitmap Extended(int margin, int width, int height) const;

  // The next mipmap level; both sides must be even.
  Bitmap Halved() const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace engine
