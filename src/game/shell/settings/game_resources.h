#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

// Sprites that data names, and the templates that the order strip is built from. What is missing is reported as an
// assertion and gives none.
namespace game::shell::GameResources {

Ref<Sprite> GetSpriteByName(std::string_view name);

Ref<SceneObject> GetTaskItemPrefab();
Ref<SceneObject> GetSubTaskItemPrefab();
Ref<SceneObject> GetStarRewardItem();
Ref<SceneObject> GetCustomRewardItem();

}  // namespace game::shell::GameResources
