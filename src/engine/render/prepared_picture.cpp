#include "engine/render/prepared_picture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

// A header of little-endian 32-bit words, then one zlib stream of every level's rows, top row first.
constexpr std::array<char, 4> kMagic{'F', 'N', 'P', 'P'};
enum Word { kWidth, kHeight, kLevels, kGutterWord, kWords };
constexpr std::size_t kHeaderBytes = kMagic.size() + kWords * 4;
// Far above what the baker makes, and low enough that a damaged size cannot ask for all memory.
constexpr int kLargestSide = 8192;
// No zlib stream inflates to more than about a thousand times its size. A damaged size that a file this short could
// never fill would otherwise cost all the memory of its levels before the stream shows the damage.
constexpr std::size_t kMostInflation = 1100;
// The pictures are many and inflating is what start-up waits for; stronger levels hardly shrink them.
constexpr int kCompression = 1;

std::size_t BytesOf(const Bitmap& level) {
  return static_cast<std::size_t>(level.Width()) * level.Height() * sizeof(Bitmap::Pixel);
}

std::size_t BytesOf(const std::vector<Bitmap>& levels) {
  std::size_t total = 0;
  for (const Bitmap& level : levels) total += BytesOf(level);
  return total;
}

std::uint32_t ReadWord(const char* from) {
  std::uint32_t word = 0;
  for (int byte = 3; byte >= 0; --byte) word = (word << 8) | static_cast<unsigned char>(from[byte]);
  return word;
}

void WriteWord(std::string& to, std::uint32_t word) {
  for (int byte = 0; byte < 4; ++byte) to.push_back(static_cast<char>((word >> (8 * byte)) & 0xff));
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  if (!file.seekg(0) || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace

PreparedPicture::PreparedPicture(int width, int height) : _width(width), _height(height) {}

int PreparedPicture::CellSide(int pixels) {
  return (pixels + 2 * kGutter + kAlignment - 1) / kAlignment * kAlignment;
}

PreparedPicture PreparedPicture::Prepare(const Bitmap& premultiplied) {
  PreparedPicture picture(premultiplied.Width(), premultiplied.Height());
  picture._levels.push_back(premultiplied.Extended(kGutter, CellSide(picture._width), CellSide(picture._height)));
  while (picture._levels.size() < kMipLevels) picture._levels.push_back(picture._levels.back().Halved());
  picture.Survey();
  return picture;
}

// On the thread that inflates the picture.
void PreparedPicture::Survey() {
  _blocks = std::make_shared<const PictureBlocks>(_levels, _width, _height, kGutter);
}

// Each smaller level halves the one above it by the mean of each two by two texels, and a block covers whole texels of
// every level: so a block that is empty, or opaque, at the full size is so at every level (the mean of nothing is
// nothing, and of full alpha full alpha), and the full size alone is looked at. A block's texels are looked at until
// it is known to be neither, as most blocks that are not wholly one or the other show at once.
PictureBlocks::PictureBlocks(const std::vector<Bitmap>& levels, int width, int height, int gutter)
    : _width(width),
      _height(height),
      _gutter(gutter),
      _block(1 << (levels.size() - 1)),
      _columns(levels.front().Width() / _block),
      _rows(levels.front().Height() / _block),
      _empty(static_cast<std::size_t>(_columns) * _rows, true),
      _opaque(_empty.size(), true) {
  constexpr std::uint8_t kFull = 255;
  const Bitmap& full = levels.front();
  for (int row = 0; row < _rows; ++row) {
    for (int column = 0; column < _columns; ++column) {
      bool isEmpty = true;
      bool isOpaque = true;
      for (int y = row * _block; y < (row + 1) * _block && (isEmpty || isOpaque); ++y) {
        const Bitmap::Pixel* texel = full.Data() + static_cast<std::size_t>(y) * full.Width() + column * _block;
        for (int x = 0; x < _block; ++x, ++texel) {
          isEmpty = isEmpty && *texel == Bitmap::Pixel{};
          isOpaque = isOpaque && (*texel)[3] == kFull;
        }
      }
      const std::size_t index = static_cast<std::size_t>(row) * _columns + column;
      _empty[index] = isEmpty;
      _opaque[index] = isOpaque;
    }
  }
}

// A texel of a level is a block's side to the power of the level across; filtering reads the texels around a point,
// so a point reaches a texel and a half of the smallest level further than its own: two blocks are taken. The gutter
// of the cell repeats the picture's edge, and filtering never reads past it.
bool PictureBlocks::All(const std::vector<bool>& blocks, Vec2 min, Vec2 max) const {
  if (!(min.x >= 0 && min.y >= 0 && max.x <= 1 && max.y <= 1)) return false;
  const float reach = 2.0f * static_cast<float>(_block);
  const auto block = [this](float texels, int count) {
    return std::clamp(static_cast<int>(std::floor(texels / static_cast<float>(_block))), 0, count - 1);
  };
  const auto gutter = static_cast<float>(_gutter);
  const int left = block(gutter + min.x * static_cast<float>(_width) - reach, _columns);
  const int right = block(gutter + max.x * static_cast<float>(_width) + reach, _columns);
  const int top = block(gutter + min.y * static_cast<float>(_height) - reach, _rows);
  const int bottom = block(gutter + max.y * static_cast<float>(_height) + reach, _rows);
  const auto holds = [&](int column, int row) { return blocks[static_cast<std::size_t>(row) * _columns + column]; };
  // The middle first: most parts that are read are neither empty nor opaque there.
  if (!holds((left + right) / 2, (top + bottom) / 2)) return false;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!holds(column, row)) return false;
    }
  }
  return true;
}

std::optional<PreparedPicture> PreparedPicture::Load(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes || bytes->size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes->begin())) return {};
  std::array<std::uint32_t, kWords> header{};
  for (int word = 0; word < kWords; ++word) header[word] = ReadWord(bytes->data() + kMagic.size() + 4 * word);
  const auto fits = [](std::uint32_t side) { return side >= 1 && side <= kLargestSide; };
  if (!fits(header[kWidth]) || !fits(header[kHeight]) || header[kLevels] != kMipLevels ||
      header[kGutterWord] != kGutter) {
    return {};
  }

  PreparedPicture picture(static_cast<int>(header[kWidth]), static_cast<int>(header[kHeight]));
  int width = CellSide(picture._width);
  int height = CellSide(picture._height);
  // The first level alone tells.
  const std::size_t fullBytes = static_cast<std::size_t>(width) * height * sizeof(Bitmap::Pixel);
  if ((bytes->size() - kHeaderBytes) * kMostInflation < fullBytes) return {};
  for (int level = 0; level < kMipLevels; ++level, width /= 2, height /= 2) picture._levels.emplace_back(width, height);

  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return {};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes->data() + kHeaderBytes));
  stream.avail_in = static_cast<uInt>(bytes->size() - kHeaderBytes);
  int result = Z_OK;
  for (Bitmap& level : picture._levels) {
    stream.next_out = reinterpret_cast<Bytef*>(level.Data());
    stream.avail_out = static_cast<uInt>(BytesOf(level));
    while (stream.avail_out > 0 && result == Z_OK) result = inflate(&stream, Z_NO_FLUSH);
    if (stream.avail_out > 0) break;
  }
  // The stream must end exactly where the last level does.
  Bytef spare = 0;
  if (result == Z_OK && stream.avail_out == 0) {
    stream.next_out = &spare;
    stream.avail_out = 1;
    result = inflate(&stream, Z_FINISH);
  }
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == BytesOf(picture._levels);
  inflateEnd(&stream);
  if (!whole) return {};
  picture.Survey();
  return picture;
}

void PreparedPicture::Save(const std::string& path) const {
  std::string bytes(kMagic.begin(), kMagic.end());
  for (const int word : {_width, _height, kMipLevels, kGutter}) WriteWord(bytes, static_cast<std::uint32_t>(word));

  z_stream stream{};
  if (deflateInit(&stream, kCompression) != Z_OK) throw std::runtime_error("cannot compress " + path);
  const std::size_t header = bytes.size();
  bytes.resize(header + deflateBound(&stream, static_cast<uLong>(BytesOf(_levels))));
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + header);
  stream.avail_out = static_cast<uInt>(bytes.size() - header);
  int result = Z_OK;
  for (std::size_t index = 0; index < _levels.size() && result == Z_OK; ++index) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<Bitmap::Pixel*>(_levels[index].Data()));
    stream.avail_in = static_cast<uInt>(BytesOf(_levels[index]));
    result = deflate(&stream, index + 1 == _levels.size() ? Z_FINISH : Z_NO_FLUSH);
  }
  bytes.resize(header + stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("cannot compress " + path);

  std::ofstream file(path, std::ios::binary);
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace engine
