/*
 * Holds the pixels of textures kept in memory and tracks which rows were written since the
 * renderer last took them. Write copies a block in and widens that range; TakeChangedRows hands
 * the range over and starts again from an empty one. Textures made from a file or a scene view
 * carry only a description, so their byte array stays empty and Write refuses them.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
  return std::make_shared<Texture>(Source::Coverage, width, height);
}

std::shared_ptr<Texture> Texture::CreatePixels(int width, int height) {
  return std::make_shared<Texture>(Source::Pixels, width, height);
}

Texture::Texture(Source source, int width, int height) : _source(source), _width(width), _height(height) {
  _bytes.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(BakedFile file, int width, int height)
    : _source(Source::File), _width(width), _height(height), _file(std::move(file)) {}

Texture::Texture(SceneView view, int width, int height)
    : _source(Source::Snapshot), _width(width), _height(height), _view(std::move(view)) {}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
  if (width <= 0 || height <= 0) return;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
  if (_bytes.empty() || x < 0 || y < 0 || x + width > _width || y + height > _height ||
      bytes.size() < rowBytes * height) {
    throw std::out_of_range("Texture::Write: the block does not fit");
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(bytes.data() + row * rowBytes, rowBytes, _bytes.data() + ((y + row) * _width + x) * BytesPerPixel());
  }
  // An empty range is 0..0, and a minimum with its begin would drag the result to row 0. Writing
  // rows 5..8 and then 2..3 gives 2..8.
  const bool isFirstChange = _changed.begin == _changed.end;
  _changed = {isFirstChange ? y : std::min(_changed.begin, y), std::max(_changed.end, y + height)};
}

Texture::Rows Texture::TakeChangedRows() {
  return std::exchange(_changed, {});
}

}  // namespace engine
