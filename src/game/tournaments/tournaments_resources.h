#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game::tournaments {

// The pictures that the tournaments and the avatars look up by name. A region's flag is named by its code in lower
// case; "undefined" stands in for the regions that have none.
class TournamentsResources : public Component {
 public:
  static void Describe(Fields<TournamentsResources>& fields);

  static const TournamentsResources& Instance();

  bool IsHaveSprite(std::string_view nameSprite) const { return static_cast<bool>(Find(nameSprite)); }
  // A name that is not listed is reported, and gives none.
  Ref<Sprite> GetSpriteByName(std::string_view nameSprite) const;

 private:
  Ref<Sprite> Find(std::string_view nameSprite) const;

  std::vector<Ref<Sprite>> _sprites;
};

}  // namespace game::tournaments
