/*
 * Holds the scene's objects and components in shared pointers and runs the phases of a frame over
 * them. Starts, updates and sequences walk lists of raw pointers, so destruction takes two steps:
 * DestroyNow and DestroyComponentNow run the callbacks and set a flag, and Compact later drops the
 * flagged entries from the lists. Code called from a phase can add to the list being walked, which
 * is why those loops go by index.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  raw->sceneHandle_ = sceneHandle_;
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    raw->sceneHandle_ = parent->gameObject()->sceneHandle_;
  }
  if (constructionDepth_ > 0) {
    raw->underConstruction_ = true;
    constructed_.push_back(raw);
  }
  return raw;
}

void World::BeginConstruction() { ++constructionDepth_; }

// Calls nest: with two BeginConstruction calls open, the first end lowers the depth from 2 to 1
// and returns, and the second wakes what both built. A call with no open construction does
// nothing.
void World::EndConstruction() {
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  // The list is taken over and the flags cleared before anything wakes, since a component that
  // wakes may build more objects and would otherwise grow the list under the loop.
  auto built = std::move(constructed_);
  constructed_.clear();
  for (GameObject* o : built) o->underConstruction_ = false;
  // Wake from the roots of what was built so parents wake before children.
  for (GameObject* o : built) {
    Transform* p = o->transform_.parent();
    // If A was built with child B under an existing P, B is skipped because A is in the list,
    // while A is woken because P is not.
    bool parentAlsoBuilt = p && std::find(built.begin(), built.end(), p->gameObject()) != built.end();
    if (!parentAlsoBuilt && !o->destroyed_ && o->activeInHierarchy()) o->ActivateTree();
  }
}

void World::RegisterComponent(std::shared_ptr<Component> c) {
  components_.push_back(std::move(c));
  updatersStale_ = true;
}

void World::RegisterHost(Component* c) {
  if (c->inHostList_) return;
  c->inHostList_ = true;
  hosts_.push_back(c);
}

void World::QueueStart(Component* c) {
  if (c->pendingStart_ || c->started_) return;
  c->pendingStart_ = true;
  pendingStarts_.push_back(c);
}

void World::RunStarts() {
  // Starts queued by another Start run in the same phase.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    // Cleared before the checks, so a component skipped here for being disabled can enter the
    // queue again through QueueStart.
    c->pendingStart_ = false;
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
    // Set before the call, so a QueueStart made from inside Start returns early.
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void World::RunUpdates() {
  if (updatersStale_) {
    updatersStale_ = false;
    updaters_.clear();
    for (const auto& c : components_)
      if (c->hasUpdate_) updaters_.push_back(c.get());
  }
  // Components added by an Update join at the next tick, as they did when the whole list was walked.
  size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (!c->started_ || c->destroyed_ || !c->enabled_) continue;
    if (!c->owner_->activeInHierarchy()) continue;
    c->Update();
    if (!c->hasUpdate_) updatersStale_ = true;  // the base Update ran: nothing of its own
  }
}

void World::RunSequences() {
  const int frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  for (size_t h = 0; h < hosts_.size(); ++h) {
    Component* host = hosts_[h];
    if (!host || host->destroyed_) continue;
    auto& seqs = host->sequences_;
    for (size_t i = 0; i < seqs.size(); ++i) {
      SequenceRecord* r = seqs[i].get();
      if (r->dead()) continue;
      // A sequence may be waiting on a child sequence, so the innermost one is the one to test and
      // resume.
      auto leaf = r->root;
      while (leaf.promise().child) leaf = leaf.promise().child;
      auto& p = leaf.promise();
      // A sequence suspended in frame 10 is looked at again from frame 11 on, so it can't advance
      // twice in one frame.
      if (p.suspendedFrame >= frame) continue;
      bool ready = false;
      switch (p.waitKind) {
        case Sequence::WaitKind::None:
        case Sequence::WaitKind::NextFrame: ready = true; break;
        // The small margin absorbs rounding in the times: at 0.99999995 a wait until 1.0 is
        // already over.
        case Sequence::WaitKind::Seconds: ready = now + 1e-7 >= p.waitUntil; break;
        case Sequence::WaitKind::Until: ready = !p.predicate || p.predicate(); break;
        case Sequence::WaitKind::While: ready = !p.predicate || !p.predicate(); break;
      }
      if (!ready || r->dead()) continue;  // a predicate may stop sequences
      // Dropped before the resume, because the sequence may store a new predicate for its next
      // wait.
      p.predicate = nullptr;
      r->running = true;
      leaf.resume();
      r->running = false;
      // A sequence cancelled while it ran is torn down here, once control is back, as a coroutine
      // must be suspended when its frame is destroyed.
      if (r->cancelled || r->root.promise().finished) r->DestroyFrame();
    }
    if (hosts_[h] != host) continue;
    std::erase_if(seqs, [](const std::unique_ptr<SequenceRecord>& r) { return r->dead(); });
    if (seqs.empty()) {
      host->inHostList_ = false;
      // The slot is emptied, not erased, so the indexes of the hosts still to visit don't shift;
      // the nulls go after the loop.
      hosts_[h] = nullptr;
    }
  }
  std::erase(hosts_, nullptr);
}

void World::ScheduleDestroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed_) return;
  // Without a delay the object is marked as pending at once, but its callbacks wait for
  // RunDestroys.
  if (delay <= 0) obj->destroyPending_ = true;
  destroyQueue_.push_back({obj->weak_from_this(), {}, Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::ScheduleDestroy(Component* comp) {
  if (!comp || comp->destroyed_) return;
  destroyQueue_.push_back({{}, comp->self_, Time::timeAsDouble()});
}

void World::RunDestroys() {
  const double now = Time::timeAsDouble();
  std::vector<PendingDestroy> later;
  // OnDestroy may destroy more objects: they go in this same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    // Copied, because a callback below may queue more and reallocate the vector.
    PendingDestroy d = destroyQueue_[i];
    if (d.at > now + 1e-7) {
      later.push_back(d);
      continue;
    }
    if (auto o = d.obj.lock())
      DestroyNow(o.get());
    else if (auto c = d.comp.lock())
      DestroyComponentNow(c.get());
  }
  destroyQueue_ = std::move(later);
  if (needsCompact_) Compact();
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  c->StopAllSequences();
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  for (auto& r : c->sequences_) r->DestroyFrame();
  needsCompact_ = true;
  auto& list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::DestroyNow(GameObject* obj) {
  if (obj->destroyed_) return;
  auto keep = obj->shared_from_this();
  // Children first are detached by the recursion below; disable callbacks run while the tree is intact.
  if (obj->activeInHierarchy() && !obj->underConstruction_) obj->DeactivateTree();
  // A copy, since each recursive call detaches its child from the list.
  std::vector<Transform*> children = obj->transform_.children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  while (!obj->components_.empty()) {
    Component* c = obj->components_.back().get();
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    for (auto& r : c->sequences_) r->DestroyFrame();
    obj->components_.pop_back();
  }
  obj->transform_.DetachFromParent();
  obj->destroyed_ = true;
  needsCompact_ = true;
}

// Destroyed components stay allocated (flagged) until here, so raw pointers in the lists stay valid.
void World::Compact() {
  needsCompact_ = false;
  auto gone = [](Component* c) { return !c || c->destroyed_; };
  // The raw lists are filtered first, while the flags of destroyed components can still be read;
  // erasing from components_ may free them.
  std::erase_if(hosts_, gone);
  std::erase_if(pendingStarts_, gone);
  std::erase_if(components_, [](const std::shared_ptr<Component>& c) { return c->destroyed_; });
  updatersStale_ = true;
  std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
}

void World::MarkPersistent(GameObject* obj) {
  // The whole tree is marked from its root, because BeginNewScene tests the handle of roots only
  // and destroys children with them.
  GameObject* root = obj->transform_.root()->gameObject();
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->sceneHandle_ = 0;
    for (Transform* c : o->transform_.children()) stack.push_back(c->gameObject());
  }
}

void World::BeginNewScene() {
  // The roots are gathered first because OnDestroy may create objects and grow objects_ during the
  // walk.
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->sceneHandle_ != 0 && !o->transform_.parent()) roots.push_back(o.get());
  for (GameObject* r : roots) DestroyNow(r);
  ++sceneHandle_;
  Compact();
}

void World::DestroyAll() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->transform_.parent()) roots.push_back(o.get());
  for (GameObject* r : roots) DestroyNow(r);
  destroyQueue_.clear();
  pendingStarts_.clear();
  constructed_.clear();
  constructionDepth_ = 0;
  Compact();
  components_.clear();
  updaters_.clear();
  hosts_.clear();
}

}  // namespace engine
