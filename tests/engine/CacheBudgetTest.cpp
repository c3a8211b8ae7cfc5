// The eviction rule of the raster caches.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

#include "engine/render/CacheBudget.h"

using namespace engine;

namespace {

struct Entry {
  std::size_t bytes = 0;
  int lastUsed = 0;
};

// Small rasters (a glow at each size it fades through) outlive the unused-for-a-while rule ten
// times over, but still go at a scene sweep and, least recently used first, past the budget.
TEST(CacheBudgetTest, SmallEntriesLiveLongerButStillGoAtASweepOrPastTheBudget) {
  auto bytes = [](const Entry& e) { return e.bytes; };
  auto drop = [](Entry&) {};
  // Checked at frame 2000: "a while" is 180 frames, ten times that 1800.
  auto fresh = [] {
    return std::map<std::string, Entry>{{"small old", {100, 1000}}, {"small older", {100, 0}}, {"large old", {10000, 1000}}, {"large now", {10000, 2000}}};
  };
  auto names = [](const std::map<std::string, Entry>& m) {
    std::string out;
    for (const auto& [name, e] : m) out += name + ";";
    return out;
  };
  struct Case {
    const char* what;
    std::size_t budget;
    bool sweep;
    std::size_t small;
    const char* left;
  } cases[] = {
      {"no small rule: all unused for 3 s go", 0, false, 0, "large now;"},
      {"small ones stay ten times as long: only the older one goes", 0, false, 1000, "large now;small old;"},
      {"a scene sweep takes them", 0, true, 1000, "large now;"},
      {"past the budget the oldest small one goes first", 10050, false, 1000, "large now;"},
      {"within the budget both stay", 10200, false, 1000, "large now;small old;"},
  };
  for (const Case& c : cases) {
    CacheBudget budget;
    budget.bytes = c.budget;
    if (c.sweep) budget.sweepAt = 2000;
    auto map = fresh();
    budget.Evict(map, 2000, bytes, drop, c.small);
    EXPECT_EQ(names(map), c.left) << c.what;
  }
}

}  // namespace
