/*
 * Keeps a list of tweens searched by role name, with at most one entry for a name. Starting a role
 * through `Play` cancels first and registers second, while `AddLtd` goes straight to registering
 * and merely overwrites the entry.
 */
#include "game/shell/tweens/ltd_manager.h"

#include <algorithm>

namespace game::shell {

Tween LtdManager::Play(std::string_view nameLtd, Tween ltd) {
  TryCancelLtd(nameLtd);
  Register(nameLtd, ltd, true);
  return ltd;
}

Tween LtdManager::Play(std::string_view nameLtd, Tween ltd, Action onComplete) {
  return Play(nameLtd, ltd.OnComplete(std::move(onComplete)));
}

void LtdManager::AddLtd(std::string_view nameLtd, Tween ltd) {
  Register(nameLtd, std::move(ltd), false);
}

void LtdManager::Register(std::string_view nameLtd, Tween ltd, bool forgetsOnComplete) {
  const auto entry = std::ranges::find(_data, nameLtd, &LtdData::nameLtd);
  if (entry == _data.end()) {
    // Only a new entry draws a serial; an entry that is reused below keeps the one it has.
    _data.push_back({std::string(nameLtd), std::move(ltd), ++_nextSerial, forgetsOnComplete});
  } else {
    entry->ltd = std::move(ltd);
    entry->forgetsOnComplete = forgetsOnComplete;
  }
}

void LtdManager::TryCancelLtd(std::string_view nameLtd, bool needComplete) {
  const auto entry = std::ranges::find(_data, nameLtd, &LtdData::nameLtd);
  if (entry == _data.end() || !entry->ltd.IsRunning()) return;
  // Taken out first: the completion may start the role's next tween, or destroy the registry.
  const Tween taken = std::exchange(entry->ltd, {});
  const uint32_t serial = entry->serial;
  // With the entry gone before the completion runs, a `Play` of the same role inside that
  // completion makes a new entry with a higher serial, which the last erase therefore spares.
  if (entry->forgetsOnComplete) _data.erase(entry);
  taken.Cancel(needComplete);
  std::erase_if(_data, [&](const LtdData& each) { return each.serial == serial; });
}

void LtdManager::TrySetNullLtd(std::string_view nameLtd) {
  std::erase_if(_data, [&](const LtdData& entry) { return entry.nameLtd == nameLtd; });
}

bool LtdManager::IsHaveLtd(std::string_view nameLtd) const {
  const auto entry = std::ranges::find(_data, nameLtd, &LtdData::nameLtd);
  return entry != _data.end() && entry->ltd.IsRunning();
}

}  // namespace game::shell
