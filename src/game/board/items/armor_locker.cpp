/*
 * Lets a tap on a shield ask the dig board to remove it, and plays the sound and shards when it
 * goes. The tap itself removes nothing: the board decides, and the break effect belongs to Remove.
 */
#include "game/board/items/armor_locker.h"

#include "engine/core/class_registry.h"
#include "game/board/cell.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/log.h"
#include "game/side_events/dig/armor_game_field.h"

namespace game::board {

namespace {
constexpr int kShardsOrderStep = 10;
}

REGISTER_CLASS(ArmorLocker);

void ArmorLocker::OnTouchUp() {
  if (const auto digBoard = _gameField.As<side_events::ArmorGameField>()) digBoard->TryRemoveArmorLocker(this);
}

void ArmorLocker::Remove(bool smoothly, Action onComplete) {
  // Played before the base removal starts, because the burst needs the cell and the sorting order.
  PlayBreakFx();
  Item::Remove(smoothly, onComplete);
}

void ArmorLocker::PlayBreakFx() {
  shell::PlayCue("shield_brake");
  const std::string name = ItemSettings()->GetItemName();
  // Any other name has had its sound by now, but gets no burst.
  if (name != "01_dig_locker" && name != "02_dig_locker") return shell::Log::Assert("no shards for {}", name);
  PlayBurst(name == "01_dig_locker" ? "Particles/red_shields" : "Particles/blue_shields", _cell->GetDummy(),
            GetSortingLayer(), GetSortingOrder() + kShardsOrderStep);
}

}  // namespace game::board
