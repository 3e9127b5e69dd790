#pragma once

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/shelf_packer.h"
#include "engine/text/font.h"

namespace engine {

class Texture;

struct AtlasGlyph {
  // None for a character without ink.
  std::shared_ptr<Texture> texture;
  // The corners, in pixels from the pen position.
  Vec2 min;
  Vec2 max;
  Vec2 uvTopLeft;
  Vec2 uvBottomRight;
};

// Rasterises glyphs on demand and packs them into one texture, so that all labels batch together. A full
// texture is left to the meshes that still show it and a fresh one is begun; nothing ever has to be moved or evicted.
class GlyphAtlas {
 public:
  // The atlas of the current run.
  static GlyphAtlas& Default();

  AtlasGlyph Get(const GlyphKey& key);

 private:
  AtlasGlyph Pack(const GlyphBitmap& bitmap);

  std::map<GlyphKey, AtlasGlyph> _glyphs;
  std::shared_ptr<Texture> _page;
  ShelfPacker _packer{0, 0};
};

}  // namespace engine
