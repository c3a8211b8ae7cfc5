// The preference file loader: any text must load without crashing, and whatever it loads must
// write out and read back as the same table.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "services/PlayerPrefsFormat.h"

using namespace Utilities;

namespace {

bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    if (std::isnan(*fa)) return std::isnan(fb);
    // Floats are written with seven significant digits, so they come back close, not equal.
    return *fa == fb || std::fabs(*fa - fb) <= std::fabs(*fa) * 1e-6f;
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  PrefTable first;
  PrefsFormat::Deserialize(PrefsFormat::TrimFinalLineBreak(text), "fuzz", first);

  PrefTable second;
  int skipped = PrefsFormat::Deserialize(PrefsFormat::Serialize(first), "fuzz", second);
  if (skipped != 0 || second.size() != first.size()) std::abort();
  for (const auto& [key, value] : first) {
    auto it = second.find(key);
    if (it == second.end() || !SameValue(value, it->second)) std::abort();
  }

  // Escaping must undo exactly, for any text.
  if (PrefsFormat::DeEscapeNonSeperators(PrefsFormat::EscapeNonSeperators(text)) != text) std::abort();
  return 0;
}
