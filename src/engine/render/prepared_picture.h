#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// Where a picture in its cell is empty, with no colour and no alpha: in blocks as wide and high as a texel of its
// smallest level. A block empty at the full size is empty at every level, as each texel of a smaller level is the mean
// of texels of the full size that lie in one block. A quad that reads only empty texels leaves every pixel as it was,
// however it is blended, tinted or shaded.
class EmptyBlocks {
 public:
  EmptyBlocks(const Bitmap& cell, int width, int height, int gutter, int block);

  // Whether every texel that a quad reading the picture from `min` to `max` (its texture coordinates, from 0 to 1 over
  // the picture's own size) may filter, at any level, is empty.
  bool Hold(Vec2 min, Vec2 max) const;

 private:
  bool IsEmpty(int column, int row) const { return _empty[static_cast<std::size_t>(row) * _columns + column]; }

  int _width;
  int _height;
  int _gutter;
  int _block;
  int _columns;
  int _rows;
  std::vector<bool> _empty;  // row by row from the top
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

  // Whether every texel of every level, the gutter's too, has full alpha: whatever part of the picture a quad reads,
  // at whatever level, hides what lies beneath it. Worked out when the picture is made or read, as are its empty
  // blocks.
  bool IsOpaque() const { return _isOpaque; }
  const std::shared_ptr<const EmptyBlocks>& Empty() const { return _empty; }

 private:
  PreparedPicture(int width, int height);
  void Survey();

  int _width = 0;
  int _height = 0;
  std::vector<Bitmap> _levels;
  bool _isOpaque = false;
  std::shared_ptr<const EmptyBlocks> _empty;
};

}  // namespace engine
