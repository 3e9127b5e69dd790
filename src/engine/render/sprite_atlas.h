#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The textures of sprites that are shown together, and so share pages on the GPU. They come and go as one: those of a
// location or a story scene when the last mesh that uses any of them is gone, all others with the run.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name);

  const std::string& Name() const { return _name; }

  // Gives the picture's index.
  int Add(std::string path, int width, int height);
  std::shared_ptr<Texture> GetTexture(int index);

 private:
  std::string _name;
  std::vector<Texture> _pictures;
  std::weak_ptr<std::vector<Texture>> _inUse;
  std::shared_ptr<std::vector<Texture>> _kept;
};

}  // namespace engine
