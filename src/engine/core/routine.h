#pragma once

#include <coroutine>
#include <exception>

#include "engine/core/callback.h"

namespace engine {

namespace detail {
struct RunningRoutine;
}

// What a routine can `co_await`, besides another routine. Each takes at least one frame.
struct Wait {
  static Wait NextFrame() { return {}; }
  static Wait Seconds(double seconds) { return {seconds, false}; }
  static Wait RealSeconds(double seconds) { return {seconds, true}; }

  double seconds = 0;
  bool isRealTime = false;
};

// Work that spans frames, written as a coroutine:
//
//   Routine Chest::Open(int count) { co_await Wait::Seconds(0.5); ... }
//   StartRoutine(this, Open(3));
//
// Write it as a member or free function that takes its arguments by value. A lambda's captures would be gone at the
// first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);

    detail::RunningRoutine* running = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Routine();

 private:
  friend struct detail::RunningRoutine;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// Names a started routine. Harmless once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<detail::RunningRoutine> running) : _running(running) {}

  bool IsRunning() const;
  void Stop();

 private:
  Ref<detail::RunningRoutine> _running;
};

// Runs the routine up to its first wait, and the rest in later frames for as long as `owner` lives.
RoutineHandle StartRoutine(Ref<const Object> owner, Routine routine);
void StopRoutines(const Object* owner);

}  // namespace engine
