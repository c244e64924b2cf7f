#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a routine may wait for.
struct WaitForSeconds {  // seconds of the game clock: stands still while the time scale is 0
  float seconds;
};
struct WaitForUnscaledSeconds {  // seconds of the unscaled clock: slow motion and pauses do not slow it
  float seconds;
};
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};  // after every component's onLateUpdate, before drawing

enum class WaitKind { None, GameSeconds, UnscaledSeconds, NextFrame, EndOfFrame };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
};

struct RoutineId {
  std::uint64_t value = 0;
  explicit constexpr operator bool() const { return value != 0; }
  constexpr bool operator==(const RoutineId&) const = default;
};

// A timed sequence of steps written as a C++20 coroutine:
//
//   Routine Fader::fadeThenLoad() {
//     startFade();
//     co_await WaitForUnscaledSeconds{0.5f};
//     load();
//   }
//
// A Routine does nothing until a component starts it (Component::startRoutine),
// which makes that component its owner.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // The game does not use exceptions; one escaping a routine is a bug.
    void unhandled_exception() { std::terminate(); }

    struct Awaiter {
      promise_type& promise;
      RoutineWait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept { promise.wait = wait; }
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForSeconds w) { return {*this, {WaitKind::GameSeconds, w.seconds}}; }
    Awaiter await_transform(WaitForUnscaledSeconds w) { return {*this, {WaitKind::UnscaledSeconds, w.seconds}}; }
    Awaiter await_transform(WaitForNextFrame) { return {*this, {WaitKind::NextFrame, 0}}; }
    Awaiter await_transform(WaitForEndOfFrame) { return {*this, {WaitKind::EndOfFrame, 0}}; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (m_Handle) m_Handle.destroy();
      m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
  }
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }

  // Hands the coroutine over to the scheduler, which destroys it when it ends.
  Handle release() { return std::exchange(m_Handle, {}); }

 private:
  explicit Routine(Handle handle) : m_Handle(handle) {}
  Handle m_Handle;
};

}  // namespace engine
