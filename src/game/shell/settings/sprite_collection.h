#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game::shell {

// Finds sprites by name, but only in the atlases that it lists.
class SpriteCollection : public Settings {
 public:
  static void Describe(Fields<SpriteCollection>& fields);

  Ref<Sprite> GetSprite(std::string_view nameSprite) const;

 private:
  std::vector<std::string> _chipsAtlases;
};

}  // namespace game::shell
