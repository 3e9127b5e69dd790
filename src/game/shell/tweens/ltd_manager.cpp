#include "game/shell/tweens/ltd_manager.h"

#include <algorithm>

namespace game::shell {

Tween LtdManager::Play(std::string_view nameLtd, Tween ltd) {
  TryCancelLtd(nameLtd);
  AddLtd(nameLtd, ltd);
  return ltd;
}

Tween LtdManager::Play(std::string_view nameLtd, Tween ltd, Action onComplete) {
  return Play(nameLtd, ltd.OnComplete(std::move(onComplete)));
}

void LtdManager::AddLtd(std::string_view nameLtd, Tween ltd) {
  const auto entry = std::ranges::find(_data, nameLtd, &LtdData::nameLtd);
  if (entry == _data.end()) {
    _data.push_back({std::string(nameLtd), std::move(ltd)});
  } else {
    entry->ltd = std::move(ltd);
  }
}

void LtdManager::TryCancelLtd(std::string_view nameLtd, bool needComplete) {
  const auto entry = std::ranges::find(_data, nameLtd, &LtdData::nameLtd);
  // Taken out first: the completion may start the role's next tween, or destroy the registry.
  if (entry != _data.end()) std::exchange(entry->ltd, {}).Cancel(needComplete);
}

void LtdManager::TrySetNullLtd(std::string_view nameLtd) {
  std::erase_if(_data, [&](const LtdData& entry) { return entry.nameLtd == nameLtd; });
}

bool LtdManager::IsHaveLtd(std::string_view nameLtd) const {
  const auto entry = std::ranges::find(_data, nameLtd, &LtdData::nameLtd);
  return entry != _data.end() && entry->ltd.IsRunning();
}

}  // namespace game::shell
