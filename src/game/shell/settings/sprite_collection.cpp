/*
 * Narrows the general sprite lookup to the atlases listed in the data.
 */
#include "game/shell/settings/sprite_collection.h"

#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::shell {

REGISTER_CLASS(SpriteCollection);

void SpriteCollection::Describe(Fields<SpriteCollection>& fields) {
  fields.Optional("_chipsAtlases", &SpriteCollection::_chipsAtlases);
}

Ref<Sprite> SpriteCollection::GetSprite(std::string_view nameSprite) const {
  const Ref<Sprite> sprite = Sprite::Find(nameSprite);
  // A sprite from an unlisted atlas counts as not found, so an empty list finds nothing. The null
  // test must come before the atlas name is read.
  return sprite && ListExtensions::Contains(_chipsAtlases, sprite->AtlasName()) ? sprite : nullptr;
}

}  // namespace game::shell
