/*
 * Claims the one `_current` slot, steps frames and tears the run down. Step advances the clock,
 * raises the phases in order and then frees what was handed to DeleteAfterFrame. The destructor
 * shuts down first, then deletes the singles, newest first.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/time.h"

namespace engine {

Runtime* Runtime::_current = nullptr;

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
  if (_current) throw std::logic_error("there is a runtime already");
  _current = this;
}

Runtime::~Runtime() {
  Shutdown();
  // `_current` is still set here, so a destructor can use PerRun. A single that it makes lands at
  // the back and goes next.
  while (!_singlesInOrder.empty()) {
    const OwnedSingle last = _singlesInOrder.back();
    _singlesInOrder.pop_back();
    last.destroy(_singles[last.index]);
    _singles[last.index] = nullptr;
    FreeDeleted();
  }
  _current = nullptr;
}

void Runtime::Step(double seconds) {
  Time::BeginFrame(seconds);
  for (Event<>& phase : _phases) phase.Raise();
  FreeDeleted();
}

void Runtime::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) OnFocusChanged.Raise(hasFocus);
}

void Runtime::Shutdown() {
  if (std::exchange(_isShutDown, true)) return;
  OnShutdown.Raise();
  On(Phase::Commit).Raise();
  FreeDeleted();
}

void Runtime::DeleteAfterFrame(std::unique_ptr<Object> object) {
  _deleted.push_back(std::move(object));
}

// The exchange empties the member first, so a destructor that hands in more does not push into the
// vector being cleared.
void Runtime::FreeDeleted() {
  // A destructor may hand in more.
  while (!_deleted.empty()) std::exchange(_deleted, {}).clear();
}

size_t Runtime::NextSingleIndex() {
  // Counts for the whole process: a type keeps its index from one runtime to the next, while the
  // slots belong to each runtime.
  static size_t count = 0;
  return count++;
}

void* Runtime::AddSingle(size_t index, void* single, void (*destroy)(void*)) {
  if (_singles.size() <= index) _singles.resize(index + 1);
  _singlesInOrder.push_back({index, destroy});
  return _singles[index] = single;
}

}  // namespace engine
