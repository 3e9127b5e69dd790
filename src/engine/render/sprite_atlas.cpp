/*
 * Collects picture descriptions, and copies them into one shared set of textures when the first is
 * asked for.
 */
#include "engine/render/sprite_atlas.h"

#include <utility>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name) : _name(std::move(name)) {}

int SpriteAtlas::Add(std::string path, int width, int height) {
  _pictures.emplace_back(Texture::BakedFile{std::move(path), _name}, width, height);
  return static_cast<int>(_pictures.size()) - 1;
}

std::shared_ptr<Texture> SpriteAtlas::GetTexture(int index) {
  std::shared_ptr<std::vector<Texture>> textures = _inUse.lock();
  if (!textures) {
    _inUse = textures = std::make_shared<std::vector<Texture>>(_pictures);
    const bool isTransient = _name.find('/') != std::string::npos;
    // Without this second owner the set lives only as long as some caller holds a texture.
    if (!isTransient) _kept = textures;
  }
  // Points at one texture but shares ownership of the whole set.
  return {textures, &textures->at(index)};
}

}  // namespace engine
