/*
 * Looks up sprites by exact name in a list that is filled from a required field of the
 * TournamentsResources asset. Both public lookups rest on Find; they differ in that
 * GetSpriteByName reports a miss, so a caller for whom a miss is normal should ask IsHaveSprite
 * first.
 */
#include "game/tournaments/tournaments_resources.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "game/shell/log.h"

namespace game::tournaments {

REGISTER_CLASS(TournamentsResources);

void TournamentsResources::Describe(Fields<TournamentsResources>& fields) {
  fields.Required("_sprites", &TournamentsResources::_sprites);
}

const TournamentsResources& TournamentsResources::Instance() {
  // The result is dereferenced at once, so the asset has to exist.
  return *Assets::Load<TournamentsResources>("TournamentsResources");
}

Ref<Sprite> TournamentsResources::GetSpriteByName(std::string_view nameSprite) const {
  const Ref<Sprite> sprite = Find(nameSprite);
  if (!sprite) shell::Log::Assert("[TournamentsResources] no sprite '{}'", nameSprite);
  return sprite;
}

// The list is scanned from the start, so the first of two sprites with the same name wins. Case
// matters, and each entry must hold a sprite, since its name is read without a check.
Ref<Sprite> TournamentsResources::Find(std::string_view nameSprite) const {
  for (const Ref<Sprite>& sprite : _sprites) {
    if (sprite->Name() == nameSprite) return sprite;
  }
  return nullptr;
}

}  // namespace game::tournaments
