/*
 * Fills in the coroutine side of sequences: each wait object records in the promise what it is
 * waiting for and the frame in which it suspended. Nothing here resumes a waiting sequence by
 * itself; World::RunSequences reads those fields and does so. A nested sequence that ends hands
 * control straight back to its parent.
 */
#include "engine/Sequence.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  p.finished = true;
  if (!p.parent) return std::noop_coroutine();
  auto parent = Handle::from_address(p.parent.address());
  // Without this, World::RunSequences would follow child to the finished frame, which must not be
  // resumed again.
  parent.promise().child = {};
  return p.parent;
}

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Sequence stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Sequence stopped by an unknown exception");
  }
}

namespace {
void MarkSuspended(Sequence::promise_type& p, Sequence::WaitKind kind) {
  p.waitKind = kind;
  p.suspendedFrame = Time::frameCount();
}
}  // namespace

void Wait::await_suspend(Sequence::Handle h) const noexcept {
  MarkSuspended(h.promise(), Sequence::WaitKind::Seconds);
  h.promise().waitUntil = Time::timeAsDouble() + seconds;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  MarkSuspended(h.promise(), Sequence::WaitKind::NextFrame);
}

void WaitUntil::await_suspend(Sequence::Handle h) noexcept {
  MarkSuspended(h.promise(), Sequence::WaitKind::Until);
  h.promise().predicate = std::move(pred);
}

void WaitWhile::await_suspend(Sequence::Handle h) noexcept {
  MarkSuspended(h.promise(), Sequence::WaitKind::While);
  h.promise().predicate = std::move(pred);
}

}  // namespace engine
