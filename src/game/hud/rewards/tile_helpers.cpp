/*
 * Holds the flight of a taken reward and the choice of a tile's template, for the tile classes to
 * share. The flight animates a copy, so the original icon stays put.
 */
#include "game/hud/rewards/tile_helpers.h"

#include "engine/animation/tween.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/log.h"

namespace game::hud {

void TakeFlight::Play(Ref<SceneObject> icon, float delay, Action onComplete) {
  const auto takeOff = [icon, onComplete] {
    shell::PlayCue("buy_crystal");
    // Copied when the delay is over, so the copy looks as the icon does at take-off.
    const Ref<SceneObject> copy = Instantiate(icon, icon->Parent());
    Tween::MoveLocal(copy, icon->LocalPosition() + kRise, kRiseTime).Ease(Ease::OutQuart);
    // The fade ends at 0.8 seconds and the rise at 0.5, so the copy is destroyed only after both.
    Tween::Alpha(copy, 0, kFadeTime).Delay(kFadeDelay).Ease(Ease::OutQuart).OnComplete(Unowned([copy, onComplete] {
      Destroy(copy);
      onComplete();
    }));
  };
  Tween::DelayedCall(icon, delay, Unowned(takeOff));
}

Ref<SceneObject> InstantiateRewardTile(std::string_view pathPrefix, Ref<profile::RewardSettings> settings,
                                       NodeRef parent) {
  if (!settings) return nullptr;
  const auto simple = settings.As<profile::RewardsSimpleSettings>();
  // Whatever is not a simple reward counts as an item: the prefix "Dialogs/DailyTaskEnd/" then
  // gives "Dialogs/DailyTaskEnd/ItemRewardItem".
  const std::string kind(simple ? EnumName(simple->GetTypeReward()) : "Item");
  const std::string path = fmt::format("{}{}RewardItem", pathPrefix, kind);
  const Ref<SceneObject> tile = Assets::Instantiate(path, parent);
  if (!tile) shell::Log::Assert("not found template {}", path);
  return tile;
}

}  // namespace game::hud
