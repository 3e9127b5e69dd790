/*
 * Looks sprites up in the run's catalog, hands out their textures through the atlas they share,
 * and samples a sprite's picture for its silhouette when that is first wanted.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_catalog.h"

namespace engine {
namespace {

constexpr int kSilhouetteGrid = 48;
constexpr int kOpaqueAlpha = 128;

}  // namespace

Ref<Sprite> Sprite::Find(std::string_view name) {
  return PerRun<SpriteCatalog>().Find(name);
}

Sprite::Sprite(std::string name, Vec2 size, Border border, std::shared_ptr<SpriteAtlas> atlas, int indexInAtlas)
    : _name(std::move(name)), _size(size), _border(border), _atlas(std::move(atlas)), _indexInAtlas(indexInAtlas) {}

const std::string& Sprite::AtlasName() const {
  return _atlas->Name();
}

std::shared_ptr<Texture> Sprite::GetTexture() const {
  return _atlas->GetTexture(_indexInAtlas);
}

const std::vector<Vec2>& Sprite::OpaquePoints() const {
  if (_opaquePoints) return *_opaquePoints;
  // Stored before the picture is loaded, so that one that cannot be read gives an empty silhouette
  // and is not tried again.
  std::vector<Vec2>& points = _opaquePoints.emplace();
  const std::optional<PreparedPicture> picture = PreparedPicture::Load(GetTexture()->File().path);
  if (!picture) return points;
  for (int row = 0; row < kSilhouetteGrid; ++row) {
    for (int column = 0; column < kSilhouetteGrid; ++column) {
      // Sampling the middle of each grid cell keeps the share strictly between 0 and 1, so the
      // pixel stays inside the picture.
      const Vec2 share{(column + 0.5f) / kSilhouetteGrid, (row + 0.5f) / kSilhouetteGrid};
      const int x = static_cast<int>(share.x * picture->Width());
      // Shares go up and picture rows go down: at a height of 100, grid row 0 reads pixel row 98
      // and grid row 47 reads row 1.
      const int y = static_cast<int>((1 - share.y) * picture->Height());
      if (picture->At(x, y)[3] >= kOpaqueAlpha) points.push_back(share);
    }
  }
  return points;
}

}  // namespace engine
