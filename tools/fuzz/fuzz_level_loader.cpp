// The level file reader: any text either loads as a level the board can build or is refused with
// a reason; nothing it accepts may hold values the board cannot use.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "rules/MapData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  MapData map;
  bool ok = map.LoadFromText(text, "fuzz.json");
  if (ok != map.isPlayable) std::abort();
  if (!ok && map.loadError.empty()) std::abort();
  if (ok && map.moves <= 0) std::abort();
  return 0;
}
