/*
 * Nudges two mergeable items towards each other after a spell of idle time. UpdateTime counts down
 * and calls MakeHint, which first lets TryNeedSearchHelpPair keep or replace the remembered pair.
 * ForceUpdateHintPair marks the pair for replacement at the next hint, and a merge or move
 * involving one of the two can drop it.
 */
#include "game/board/modules/hint_modul.h"

#include "game/board/game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

namespace {

constexpr float kIdleTime = 5;
constexpr int kHintsForOnePair = 6;
// Up to here the tutorial does the pointing.
constexpr int kLastLevelWithoutHints = 104;

bool IsOfSpawners(const ItemPair& pair) {
  return pair.front() && pair.front()->GetTypeItem() == TypeItem::Spawner;
}

}  // namespace

HintModul::HintModul(Ref<GameField> gameField) : _gameField(gameField) {
  const size_t cells = gameField->GetCells().size();
  // Room for every ordered pair, so 10 cells give 90. The check for zero is needed because `cells
  // - 1` is unsigned and would wrap round.
  _pairs.reserve(cells * (cells > 0 ? cells - 1 : 0));
  // The stream that draws the pair is made now rather than by the first hint.
  shell::ListExtensions::Rng();
}

void HintModul::Reset() {
  _delayBetweenHint = kIdleTime;
}

void HintModul::ForceUpdateHintPair() {
  _needForceHint = true;
  Reset();
}

void HintModul::UpdateTime(float deltaTime) {
  // While hints are not allowed the countdown stands still and keeps what is left.
  if (_delayBetweenHint <= 0 || !CheckNeedHint()) return;
  _delayBetweenHint -= deltaTime;
  if (_delayBetweenHint > 0) return;
  MakeHint();
  // Also runs when no pair was found, so the next search comes five seconds later.
  Reset();
}

bool HintModul::CheckNeedHint() const {
  if (_gameField->IsMainField() && Dialogs().GetCountDialogs() > 0) return false;
  const profile::User& user = Player();
  return user.userLevel > kLastLevelWithoutHints && user.helpEnabled &&
         !Dialogs().IsHaveDialog(ui::TypeDialog::Tutorial);
}

void HintModul::MakeHint() {
  TryNeedSearchHelpPair();
  // An empty first slot means that no merge is possible.
  if (!_hintPair[0]) return;
  // Normalised, so the nudge is equally long however far apart the items lie; the second item gets
  // the opposite direction.
  const Vec2 direction = (_hintPair[1]->GetGlobalPosition() - _hintPair[0]->GetGlobalPosition()).Normalized();
  _hintPair[0]->StarHelpAnimation(direction);
  _hintPair[1]->StarHelpAnimation(-direction);
  ++_countHintAnimation;
}

bool HintModul::IsPairUsable() const {
  return _hintPair[0] &&
         std::ranges::all_of(_hintPair, [&](Ref<Item> item) { return _gameField->HasItem(item) && !item->GetDrag(); });
}

void HintModul::TryNeedSearchHelpPair() {
  const bool isSearchDue = !IsPairUsable() || _countHintAnimation >= kHintsForOnePair;
  if (isSearchDue) _countHintAnimation = 0;
  // Collected even when the present pair is still good, because a pair of spawners may take its
  // place.
  _gameField->CollectPairsAvailableForMerge(true, true, _pairs);
  // Has to run before `_needForceHint` is cleared, since the filter reads it.
  const Pair pair = FilterPairForHelp();
  if (isSearchDue || _needForceHint || (IsOfSpawners(pair) && !IsOfSpawners(_hintPair))) _hintPair = pair;
  _needForceHint = false;
}

HintModul::Pair HintModul::FilterPairForHelp() {
  if (_pairs.empty()) return {};
  // A forced search takes the first pair of spawners if there is one; otherwise chance decides
  // among all pairs.
  if (const auto found = std::ranges::find_if(_pairs, IsOfSpawners); _needForceHint && found != _pairs.end())
    return *found;
  shell::ListExtensions::Shuffle(_pairs);
  return _pairs.front();
}

void HintModul::TryStopHintAnimationBeforeMerge(Ref<Item> item) {
  if (!item || std::ranges::find(_hintPair, item) == _hintPair.end()) return;
  // Emptying the pair makes the next hint search again. Both icons go back, not just that of
  // `item`.
  for (const Ref<Item>& each : std::exchange(_hintPair, {})) {
    if (each) each->StopHelpAnimation();
  }
}

}  // namespace game::board
