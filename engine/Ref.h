#pragma once
// A weak reference to a scene object or component: reads empty once its target is destroyed.
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // T must be a GameObject or a Component (both can hand out a weak pointer to themselves).
  Ref(T* target) {
    if (target) ptr_ = std::shared_ptr<T>(target->SelfOwner(), target);
  }
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.weak()) {}

  T* get() const {
    if (ptr_.expired()) return nullptr;
    T* raw = ptr_.lock().get();
    return raw && raw->IsAlive() ? raw : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_.reset(); }
  const std::weak_ptr<T>& weak() const { return ptr_; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
