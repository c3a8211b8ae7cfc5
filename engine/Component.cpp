/*
 * Switches behaviours on and off and owns the coroutine frames of their sequences. A sequence runs
 * at once to its first wait and is then handed to the world, which resumes it later. Stopping
 * frees a suspended frame immediately but only marks a running one.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
  for (auto& r : sequences_) r->DestroyFrame();
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  // Only the flag changes here; activation of the object reads it later.
  if (!owner_ || destroyed_ || owner_->underConstruction_ || !owner_->activeInHierarchy()) return;
  if (value && !enableCalled_) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Set before the callback, so that toggling from inside OnEnable sees the current state.
    enableCalled_ = true;
    OnEnable();
    if (!started_) World::Get().QueueStart(this);
  } else if (!value && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return owner_ && !destroyed_ && enabled_ && owner_->activeInHierarchy();
}

SequenceId Component::StartSequence(Sequence sequence) {
  if (!sequence.valid() || destroyed_ || !owner_ || !owner_->activeInHierarchy()) return 0;
  auto record = std::make_unique<SequenceRecord>();
  record->id = World::Get().NextSequenceId();
  record->root = sequence.release();
  // Stays valid if the sequence starts others and the vector grows, because the records are held
  // by unique_ptr.
  SequenceRecord* r = record.get();
  sequences_.push_back(std::move(record));
  World::Get().RegisterHost(this);
  // Run to the first wait now, as a direct call would.
  r->running = true;
  r->root.resume();
  r->running = false;
  SequenceId id = r->id;
  // A sequence that ended or was cancelled during its first run is freed now; its id then matches
  // nothing live.
  if (r->cancelled || (r->root && r->root.promise().finished)) r->DestroyFrame();
  return id;
}

void Component::StopSequence(SequenceId id) {
  for (auto& r : sequences_) {
    if (r->id != id || r->dead()) continue;
    // Destroying a coroutine frame that is still executing is undefined, so a sequence stopping
    // itself is only marked.
    if (r->running)
      r->cancelled = true;
    else
      r->DestroyFrame();
  }
}

void Component::StopAllSequences() {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    auto& r = sequences_[i];
    if (r->dead()) continue;
    if (r->running)
      r->cancelled = true;
    else
      r->DestroyFrame();
  }
}

int Component::runningSequenceCount() const {
  int n = 0;
  for (auto& r : sequences_) n += !r->dead() && !r->cancelled;
  return n;
}

}  // namespace engine
