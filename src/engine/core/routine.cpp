/*
 * Runs coroutines across frames. StartRoutine wraps a routine in a RunningRoutine, runs it at once
 * to its first wait and keeps it in a per-run list, from which the Routines phase resumes what is
 * due and drops what is over. Awaiting a Wait records when to resume; awaiting another Routine
 * pushes it on the same stack, so the innermost runs first.
 */
#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

// A started routine, with the routines that it is waiting for stacked on top.
struct detail::RunningRoutine : Object {
  bool IsOver() const { return isStopped || !owner || stack.empty(); }

  // The frame test is strict, so even a wait of zero seconds set in frame 10 is due in frame 11 at
  // the earliest.
  bool IsDue() const {
    return Time::FrameCount() > waitFrame && (isRealTime ? Time::UnscaledNow() : Time::Now()) >= wakeTime;
  }

  void Push(Routine routine) {
    routine._handle.promise().running = this;
    stack.push_back(std::move(routine));
  }

  void RunToNextWait() {
    // Pushing or finishing an inner routine does not set `isWaiting`, so the new top of the stack
    // goes on within the same frame.
    for (isWaiting = false; !isWaiting && !IsOver();) {
      // The handle is copied because `resume` may push an inner routine and so reallocate the
      // stack.
      const Routine::Handle top = stack.back()._handle;
      top.resume();
      if (!top.done()) continue;
      // An error ends the whole stack; it is not rethrown into the routine that awaits this one.
      if (const std::exception_ptr error = top.promise().error) {
        isStopped = true;
        Guarded("a routine", [&] { std::rethrow_exception(error); });
      }
      stack.pop_back();
    }
  }

  Ref<const Object> owner;
  std::vector<Routine> stack;
  int64_t waitFrame = 0;
  double wakeTime = 0;
  bool isRealTime = false;
  bool isWaiting = false;
  bool isStopped = false;
};

namespace {

struct Routines : Object {
  Routines() { Runtime::Current().On(Phase::Routines).Add({this, &Routines::Step}); }

  void Step() {
    // Goes by index because a resumed routine may start others, which grows `all`. Those are
    // visited in this pass too, but their `waitFrame` is the current frame, so they are not due
    // yet.
    for (size_t i = 0; i < all.size(); ++i) {
      if (!all[i]->IsOver() && all[i]->IsDue()) all[i]->RunToNextWait();
    }
    std::erase_if(all, [](const auto& running) { return running->IsOver(); });
  }

  std::vector<std::unique_ptr<detail::RunningRoutine>> all;
};

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  running->isWaiting = true;
  running->waitFrame = Time::FrameCount();
  running->isRealTime = wait.isRealTime;
  running->wakeTime = (wait.isRealTime ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  running->Push(std::move(inner));
  return {};
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool RoutineHandle::IsRunning() const {
  return _running && !_running->IsOver();
}

void RoutineHandle::Stop() {
  // Sets only a flag, so a routine may stop itself: it runs on until it next suspends, and its
  // frames are destroyed when Step erases the entry.
  if (_running) _running->isStopped = true;
}

RoutineHandle StartRoutine(Ref<const Object> owner, Routine routine) {
  detail::RunningRoutine& running = *PerRun<Routines>().all.emplace_back(std::make_unique<detail::RunningRoutine>());
  running.owner = owner;
  running.Push(std::move(routine));
  running.RunToNextWait();
  return RoutineHandle(running);
}

void StopRoutines(const Object* owner) {
  for (const auto& running : PerRun<Routines>().all) running->isStopped |= running->owner == owner;
}

}  // namespace engine
