/*
 * Looks up sprites and scene templates by name; a miss is logged and the empty reference still
 * returned, so callers must be ready for null.
 */
#include "game/shell/settings/game_resources.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/shell/log.h"

namespace game::shell::GameResources {
namespace {

Ref<SceneObject> LoadTasksTemplate(const std::string& name) {
  // The getters below share this folder, so they pass the bare template name.
  const Ref<SceneObject> found = Assets::Load<SceneObject>("Scene/Screens/Game/Events/Tasks/" + name);
  if (!found) Log::Assert("not found template {}", name);
  return found;
}

}  // namespace

Ref<Sprite> GetSpriteByName(std::string_view name) {
  // Searches by name alone, whatever the atlas; `SpriteCollection` is the lookup that also checks
  // that.
  const Ref<Sprite> sprite = Sprite::Find(name);
  if (!sprite) Log::Assert("not found sprite by name {}", name);
  return sprite;
}

Ref<SceneObject> GetTaskItemPrefab() {
  return LoadTasksTemplate("TaskItem");
}

Ref<SceneObject> GetSubTaskItemPrefab() {
  return LoadTasksTemplate("SubTaskItem");
}

Ref<SceneObject> GetStarRewardItem() {
  return LoadTasksTemplate("StarRewardItem");
}

Ref<SceneObject> GetCustomRewardItem() {
  return LoadTasksTemplate("CustomRewardItem");
}

}  // namespace game::shell::GameResources
