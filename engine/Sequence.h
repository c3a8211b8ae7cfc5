#pragma once
// Timed sequences: C++20 coroutines hosted by a component and resumed once per frame.
//
//   Sequence Blink(Component* self) { co_await Wait(0.2f); ...; co_await NextFrame(); }
//   host->StartSequence(Blink(host));
//
// Every suspension lasts at least until the next frame. Stopping a sequence destroys it without
// running its remaining steps; awaiting a nested sequence runs that one to its end first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using SequenceId = std::uint64_t;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, NextFrame, Seconds, Until, While };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0;
    int suspendedFrame = 0;
    std::function<bool()> predicate;
    Handle child;                      // the nested sequence this one is awaiting
    std::coroutine_handle<> parent;    // resumed when this one finishes
    bool finished = false;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // co_await of a nested sequence: runs it now until it waits, resumes the caller when it ends.
  struct NestedAwaiter {
    Handle child;
    ~NestedAwaiter() {
      if (child) child.destroy();
    }
    bool await_ready() const noexcept { return !child || child.promise().finished; }
    std::coroutine_handle<> await_suspend(Handle parentHandle) noexcept {
      child.promise().parent = parentHandle;
      parentHandle.promise().child = child;
      parentHandle.promise().waitKind = WaitKind::None;
      return child;
    }
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{release()}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. They only make sense inside a Sequence.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct Wait : WaitBase {
  explicit Wait(float seconds) : seconds(seconds) {}
  void await_suspend(Sequence::Handle h) const noexcept;
  float seconds;
};

struct NextFrame : WaitBase {
  void await_suspend(Sequence::Handle h) const noexcept;
};

struct WaitUntil : WaitBase {
  explicit WaitUntil(std::function<bool()> pred) : pred(std::move(pred)) {}
  void await_suspend(Sequence::Handle h) noexcept;
  std::function<bool()> pred;
};

struct WaitWhile : WaitBase {
  explicit WaitWhile(std::function<bool()> pred) : pred(std::move(pred)) {}
  void await_suspend(Sequence::Handle h) noexcept;
  std::function<bool()> pred;
};

// One root sequence started on a host component.
struct SequenceRecord {
  SequenceId id = 0;
  Sequence::Handle root;
  bool running = false;    // being resumed right now
  bool cancelled = false;  // stopped while running; destroyed when it next suspends

  void DestroyFrame() {
    if (root) root.destroy();
    root = {};
  }
  bool dead() const { return !root; }
};

}  // namespace engine
