#pragma once
// The live instances of one component type, in creation order, for the systems that serve them
// (drawing, physics, animation). Components add themselves when built and leave when freed.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registry {
 public:
  static std::vector<T*>& all() {
    // Never freed: components outliving main (the world's own static) still find it at exit.
    static auto* items = new std::vector<T*>();
    return *items;
  }
  static void Add(T* item) { all().push_back(item); }
  static void Remove(T* item) {
    auto& v = all();
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
  }
};

// A process-wide increasing number: ties in drawing order go to the older component.
inline unsigned NextSerial() {
  static unsigned next = 0;
  return ++next;
}

}  // namespace engine
