#pragma once
// The eviction rule the raster caches share: entries unused for a while go; past the byte budget
// the least recently used go first; whatever the frame being drawn uses always stays (a frame that
// needs more than the budget is drawn, not thrashed). After a scene change the old scene's
// rasters go as soon as the new scene has drawn twice.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

struct CacheBudget {
  std::size_t bytes = 0;   // the cache's budget; 0: no limit
  int keepFrames = 180;    // unused entries live this many frames
  int sweepAt = -1;        // frame at which entries the new scene did not draw go

  // Every 60 frames, or at once when a scene sweep is due or the cache may be over its budget.
  bool Due(int frame, std::size_t cached) const {
    return frame % 60 == 0 || (sweepAt >= 0 && frame >= sweepAt) || (bytes && cached > bytes);
  }

  // map values need lastUsed; bytesOf(value) and drop(value) free its pixels. Unused entries of at
  // most smallBytes live ten times as long (still going at a scene sweep or past the budget).
  template <class Map, class BytesOf, class Drop>
  std::size_t Evict(Map& map, int frame, BytesOf bytesOf, Drop drop, std::size_t smallBytes = 0) {
    bool sweep = sweepAt >= 0 && frame >= sweepAt;
    if (sweep) sweepAt = -1;
    int oldest = sweep ? frame - 2 : frame - keepFrames, oldestSmall = sweep ? oldest : frame - keepFrames * 10;
    std::size_t total = 0;
    for (auto it = map.begin(); it != map.end();) {
      if (it->second.lastUsed < (bytesOf(it->second) <= smallBytes ? oldestSmall : oldest)) {
        drop(it->second);
        it = map.erase(it);
      } else {
        total += bytesOf(it->second);
        ++it;
      }
    }
    if (bytes == 0 || total <= bytes) return total;
    std::vector<std::pair<int, typename Map::iterator>> byAge;
    for (auto it = map.begin(); it != map.end(); ++it)
      if (it->second.lastUsed < frame) byAge.emplace_back(it->second.lastUsed, it);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [age, it] : byAge) {
      if (total <= bytes) break;
      total -= bytesOf(it->second);
      drop(it->second);
      map.erase(it);
    }
    return total;
  }
};

}  // namespace engine
