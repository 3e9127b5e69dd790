/*
 * Runs the generator's two stacks and the waits that follow when they run out. AdvanceTime moves
 * the timers, refills the stacks and then lets UpdateFreeze compare GetLeftFreezeTime with the
 * present state. Freezing thus follows from timers and stacks, and the paid recharges change only
 * those, leaving the thaw to the next UpdateFreeze. A generator with _isActive off takes no part
 * in this.
 */
#include <algorithm>

#include "game/board/game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/views/freeze_clock.h"

namespace game::board {

void Spawner::DecrementSmallStack(int count) {
  _smallStackSize = std::max(0, _smallStackSize - count);
}

void Spawner::RefreshSmallStack() {
  _smallStackSize = _spawnerSettings->GetSmallSteckSize();
  _timeForRegenerateSmallStack = 0;
}

void Spawner::DecrementBigStack(int count) {
  _bigStackSize = std::max(0, _bigStackSize - count);
  if (_bigStackSize > 0) return;
  // Long enough for one whole small stack to come back.
  _timeForMinRegenerationBigStack = GetTimeToRegenerationOneItemBigStack() * _spawnerSettings->GetSmallSteckSize();
}

void Spawner::IncrementBigStack(int count) {
  _bigStackSize += std::min(count, _spawnerSettings->GetBigSteckSize() - _bigStackSize);
}

double Spawner::GetTimeToRegenerationOneItemBigStack() const {
  const int size = _spawnerSettings->GetBigSteckSize();
  return size > 0 ? static_cast<double>(_spawnerSettings->GetBigStackCoolDownTime()) / size : 0;
}

double Spawner::GetLeftTimeToRegenerationSmallStack() const {
  return _spawnerSettings->GetSmallStackCoolDownTime() - _timeForRegenerateSmallStack;
}

double Spawner::GetLeftTimeToRegenerationBigStack() const {
  const int missing = _spawnerSettings->GetBigSteckSize() - _bigStackSize;
  // With 40 units missing at 36 seconds each and 10 seconds already gathered, 1430 seconds remain.
  return GetTimeToRegenerationOneItemBigStack() * missing - _timeForRegenerateBigStack;
}

double Spawner::GetLeftFreezeTime() const {
  // The waits are ranked, not added up: the start, then the big stack, then the small one.
  if (_startCoolDownTime > 0) return _startCoolDownTime;
  if (_timeForMinRegenerationBigStack > 0) return _timeForMinRegenerationBigStack;
  return _smallStackSize <= 0 ? std::max(0.0, GetLeftTimeToRegenerationSmallStack()) : 0;
}

void Spawner::AdvanceTime(double seconds) {
  if (!_isActive) return;
  UpdateStartCoolDownTime(seconds);
  RegenerateStacks(seconds);
  UpdateTimeForMinRegenerationBigStack(seconds);
  UpdateFreeze();
}

void Spawner::UpdateStartCoolDownTime(double seconds) {
  if (_startCoolDownTime > 0) _startCoolDownTime -= seconds;
}

void Spawner::UpdateTimeForMinRegenerationBigStack(double seconds) {
  _timeForMinRegenerationBigStack = std::max(0.0, _timeForMinRegenerationBigStack - seconds);
}

void Spawner::RegenerateStacks(double seconds) {
  if (_smallStackSize < _spawnerSettings->GetSmallSteckSize()) {
    _timeForRegenerateSmallStack += seconds;
    // The small stack returns whole and surplus time is dropped, even while the big stack is
    // empty; spawning still needs both.
    if (GetLeftTimeToRegenerationSmallStack() <= 0) RefreshSmallStack();
  }
  if (_bigStackSize < _spawnerSettings->GetBigSteckSize()) {
    _timeForRegenerateBigStack += seconds;
    const double period = GetTimeToRegenerationOneItemBigStack();
    // 80 seconds at a period of 36 give 2 units and carry 8 seconds over.
    const int units = ToInt(_timeForRegenerateBigStack / period);
    _timeForRegenerateBigStack = std::max(0.0, _timeForRegenerateBigStack - period * units);
    IncrementBigStack(units);
  }
}

void Spawner::UpdateFreeze() {
  const bool mustWait = GetLeftFreezeTime() > 0;
  // Defrost can auto-spawn and so freeze the generator again, which is why the lines below read
  // _isFreeze afresh and not mustWait.
  if (mustWait != _isFreeze) mustWait ? Freeze(true) : Defrost(true);
  // A freeze may also have run out while the game was closed.
  if (!_isFreeze) _lastFreezeTime = 0;
  if (_isFreeze && _clock) _clock->SetFade(GetLeftProgressFreeze());
}

void Spawner::Freeze(bool smoothly) {
  if (!_isActive) return;
  _isFreeze = true;
  // A length restored from a save is kept, so a freeze of 120 seconds with 30 left shows a quarter
  // and not a full dial.
  if (_lastFreezeTime <= 0) _lastFreezeTime = GetLeftFreezeTime();
  OnChangeFreeze.Raise();
  UpdateCorner(smoothly, kAddOnDelay);
}

void Spawner::Defrost(bool smoothly) {
  if (!_isActive) return;
  // Cleared before TryAutoSpawn, as Spawn refuses a frozen generator.
  _isFreeze = false;
  _lastFreezeTime = 0;
  OnChangeFreeze.Raise();
  UpdateCorner(smoothly, kAddOnDelay);
  TryAutoSpawn();
  if (_gameField) _gameField->OnSpawnerDefrost();
}

bool Spawner::CheckNeedDischargingCoolDown() const {
  return !CheckNeedChargeFully() && GetLeftFreezeTime() > 0;
}

int Spawner::GetCostForDischargingCoolDown() const {
  return CheckNeedDischargingCoolDown() ? GetCostToSkip(GetLeftFreezeTime()) : 1;
}

int Spawner::GetCostForChargeFully() const {
  // Priced by the time to fill the whole big stack, not by the wait that blocks the generator:
  // 3600 seconds cost 240 crystals.
  return CheckNeedChargeFully() ? GetCostToSkip(GetLeftTimeToRegenerationBigStack()) : 1;
}

void Spawner::ResetTimers() {
  _timeForRegenerateSmallStack = 0;
  _timeForRegenerateBigStack = 0;
  _timeForMinRegenerationBigStack = 0;
  _lastFreezeTime = 0;
  _startCoolDownTime = 0;
}

void Spawner::DischargingCoolDown() {
  ResetTimers();
  // With 4 units left in the big stack, a small stack of 10 comes back as 4, since an item needs
  // both.
  _smallStackSize = std::min(_spawnerSettings->GetSmallSteckSize(), _bigStackSize);
}

void Spawner::ChargeFullyByCrystal() {
  ResetTimers();
  RefreshSmallStack();
  _bigStackSize = _spawnerSettings->GetBigSteckSize();
}

void Spawner::ChargeFullyByAdvertising() {
  ResetTimers();
  // An advertisement is worth 75 seconds: 3 units at 25 seconds each, and still 1 when a unit
  // takes 300.
  const int units =
      std::max(1, ToInt(kCrystalsPerAdvertisement * kSecondsPerCrystal / GetTimeToRegenerationOneItemBigStack()));
  _smallStackSize += std::min(units, _spawnerSettings->GetSmallSteckSize() - _smallStackSize);
  IncrementBigStack(units);
}

}  // namespace game::board
