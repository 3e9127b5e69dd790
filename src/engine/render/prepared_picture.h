#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// Where a picture in its cell is empty (no colour and no alpha) and where it is opaque (full alpha), in blocks as wide
// and high as a texel of its smallest level, at every level. A quad that reads only empty texels leaves every pixel as
// it was, however it is blended, tinted or shaded; one that reads only opaque texels in an opaque colour hides what
// lies beneath it.
class PictureBlocks {
 public:
  // `levels` from the full size down, each the cell of a picture of `width` by `height` with that gutter.
  PictureBlocks(const std::vector<Bitmap>& levels, int width, int height, int gutter);

  // Whether every texel that a quad reading the picture from `min` to `max` (its texture coordinates, from 0 to 1 over
  // the picture's own size) may filter, at any level, is empty; opaque. Neither for a quad that reads outside it.
  bool AreEmpty(Vec2 min, Vec2 max) const { return All(_empty, min, max); }
  bool AreOpaque(Vec2 min, Vec2 max) const { return All(_opaque, min, max); }

 private:
  bool All(const std::vector<bool>& blocks, Vec2 min, Vec2 max) const;

  int _width;
  int _height;
  int _gutter;
  int _block;
  int _columns;
  int _rows;
  std::vector<bool> _empty;  // row by row from the top
  std::vector<bool> _opaque;
};

// A baked picture as the texture pages take it: premultiplied, in a cell whose gutter repeats the picture's edges,
// with its mipmap levels. The build prepares every picture this way once, so that showing one only has to inflate it.
class PreparedPicture {
 public:
  // Mipmaps go down to an eighth. Cells are aligned to one pixel of that level and have a gutter of half of one, filled
  // with their own edge, so that no level of one sprite ever shows a trace of its neighbour.
  static constexpr int kMipLevels = 4;
  static constexpr int kAlignment = 1 << (kMipLevels - 1);
  static constexpr int kGutter = kAlignment / 2;

  // The ending of the files. Its number changes with the format or the preparation, so that a file made by an older
  // build, in a cache that all checkouts share, is never taken for a current one.
  static constexpr std::string_view kFileEnding = ".picture1";

  static PreparedPicture Prepare(const Bitmap& premultiplied);

  // The side of the cell of a picture whose side has that many pixels, known before its file is read.
  static int CellSide(int pixels);

  // None when the file cannot be read, is damaged or was prepared otherwise. Safe on any thread.
  static std::optional<PreparedPicture> Load(const std::string& path);

  // Throws std::runtime_error when the file cannot be written.
  void Save(const std::string& path) const;

  // The picture's own size, without the gutter.
  int Width() const { return _width; }
  int Height() const { return _height; }
  Bitmap::Pixel At(int x, int y) const { return _levels.front().At(x + kGutter, y + kGutter); }

  // From the full size down; the first is the picture in its cell.
  const std::vector<Bitmap>& Levels() const { return _levels; }

  // Where it is empty and where opaque, worked out when the picture is made or read.
  const std::shared_ptr<const PictureBlocks>& Blocks() const { return _blocks; }

 private:
  PreparedPicture(int width, int height);
  void Survey();

  int _width = 0;
  int _height = 0;
  std::vector<Bitmap> _levels;
  std::shared_ptr<const PictureBlocks> _blocks;
};

}  // namespace engine
