// The preference file and language table at the sizes the game reaches: 300 levels with stars,
// best score and unlock (900 entries) plus the sound settings; a language file of 400 strings.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "engine/Harness.h"
#include "services/LocalisationFile.h"
#include "services/PlayerPrefs.h"
#include "services/PlayerPrefsCipher.h"
#include "services/PlayerPrefsFormat.h"
#include "services/PrefKeys.h"

using namespace Utilities;

namespace {

// Stars and scores are stored as 32-bit integers, unlocks and sound settings as booleans. Stars
// cycle through 0 to 3: level 7 gets 3 stars and a score of 10259.
PrefTable FullProgress() {
  PrefTable table;
  for (int n = 1; n <= PrefKeys::LEVEL_COUNT; ++n) {
    table.emplace(PrefKeys::LevelStar(n), std::int32_t{n % 4});
    table.emplace(PrefKeys::LevelHighScore(n), std::int32_t{10000 + n * 37});
    table.emplace(PrefKeys::LevelUnlocked(n), true);
  }
  table.emplace(std::string(PrefKeys::AUDIO_ENABLE), true);
  table.emplace(std::string(PrefKeys::MUSIC_ENABLE), false);
  return table;
}

// The table is built once, outside the timed loop. DoNotOptimize keeps the compiler from dropping
// a result nobody reads.
void BM_SerializeFullProgress(benchmark::State& state) {
  PrefTable table = FullProgress();
  for (auto _ : state) benchmark::DoNotOptimize(PrefsFormat::Serialize(table));
}
BENCHMARK(BM_SerializeFullProgress);

void BM_DeserializeFullProgress(benchmark::State& state) {
  std::string text = PrefsFormat::Serialize(FullProgress());
  for (auto _ : state) {
    // A new table for each pass means every entry is inserted into an empty one; creating and
    // destroying it is part of the measured time.
    PrefTable table;
    PrefsFormat::Deserialize(text, "bench", table);
    benchmark::DoNotOptimize(table);
  }
  // Lets the library report bytes per second, counted in serialized text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DeserializeFullProgress);

void BM_DecryptFullProgress(benchmark::State& state) {
  auto key = PrefsCipher::BuildKey("Bq7x", "0123");
  // Sealed once with the same key that opens it below, so only decryption is timed.
  std::string sealed = PrefsCipher::Encrypt(PrefsFormat::Serialize(FullProgress()), key);
  for (auto _ : state) benchmark::DoNotOptimize(PrefsCipher::Decrypt(sealed, key));
}
BENCHMARK(BM_DecryptFullProgress);

// A whole flush of the full table to disk, fsync and rename included.
void BM_FlushFullProgress(benchmark::State& state) {
  engine::Harness h;
  PlayerPrefs::Reload();
  for (const auto& [key, value] : FullProgress()) {
    // The setter follows the type held in the entry. std::get throws for anything but a boolean
    // here, so a third value type in FullProgress would need its own branch.
    if (auto* stars = std::get_if<std::int32_t>(&value)) PlayerPrefs::SetInt(key, *stars);
    else PlayerPrefs::SetBool(key, std::get<bool>(value));
  }
  for (auto _ : state) {
    PlayerPrefs::SetInt("LastVisitedLevel", static_cast<int>(state.iterations()));
    PlayerPrefs::Flush();
  }
  PlayerPrefs::Reload();
}
BENCHMARK(BM_FlushFullProgress)->Unit(benchmark::kMicrosecond);

// The XML text is built once; each pass then parses it into a new document and a new table. The
// first entry maps "Label number 0" to "Beschriftung 0".
void BM_ReadLanguageFile(benchmark::State& state) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
  for (int i = 0; i < 400; ++i)
    xml += "  <string name=\"Label number " + std::to_string(i) + "\">Beschriftung " + std::to_string(i) + "</string>\n";
  xml += "</resources>\n";
  for (auto _ : state) {
    pugi::xml_document doc;
    LocalisationTable table;
    ReadLanguageFile(xml, "bench", doc, table);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_ReadLanguageFile)->Unit(benchmark::kMicrosecond);

}  // namespace
