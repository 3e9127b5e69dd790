/*
 * Keeps the place of every requested glyph in a map, and rasterises and packs those not yet in it.
 * The map, the page and the packer describe the same texture, so they are replaced together.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/runtime.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
// Clear pixels around each glyph. Its quad takes in the inner one, so that the edge fades out instead of being cut.
constexpr int kMargin = 2;

Vec2 ToVec2(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

GlyphAtlas& GlyphAtlas::Default() {
  return PerRun<GlyphAtlas>();
}

AtlasGlyph GlyphAtlas::Get(const GlyphKey& key) {
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
  AtlasGlyph glyph = Pack(Font::Default().Rasterize(key));
  _glyphs.emplace(key, glyph);
  return glyph;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty()) return {};

  auto spot = _packer.Add(width, height);
  if (!spot) {
    // Taken when the page is full, and also for the first glyph with ink, as the packer starts out
    // with no room and there is no page yet. Glyphs returned earlier hold their own pointer to the
    // old page.
    _glyphs.clear();
    _page = Texture::CreateCoverage(kPageSize, kPageSize);
    _packer = ShelfPacker(kPageSize, kPageSize);
    spot = _packer.Add(width, height);
    if (!spot) return {};
  }
  const int x = spot->x + kMargin;
  const int y = spot->y + kMargin;
  _page->Write(x, y, bitmap.width, bitmap.height, bitmap.coverage);

  return {_page, ToVec2(bitmap.left - 1, bitmap.top - bitmap.height - 1),
          ToVec2(bitmap.left + bitmap.width + 1, bitmap.top + 1), ToVec2(x - 1, y - 1) / kPageSize,
          ToVec2(x + bitmap.width + 1, y + bitmap.height + 1) / kPageSize};
}

}  // namespace engine
