#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// Every sprite of the run, read from the index that the build writes beside the baked pictures.
class SpriteCatalog {
 public:
  SpriteCatalog();

  // Adds the sprites baked into a folder. The game's own are added at construction.
  void AddFolder(const std::string& folder);

  Ref<Sprite> Find(std::string_view name) const;
  std::vector<Ref<Sprite>> All() const;

  // The drawings that could not be baked, each as "file: reason".
  const std::vector<std::string>& Problems() const { return _problems; }

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
  std::vector<std::string> _problems;
};

}  // namespace engine
