#pragma once
// The platform's key-value store of 32-bit integers (coins, booster counts, one-time flags).
// Every change is written through at once: a temporary file renamed over prefs.kv. A failed write
// keeps the values in memory (reported to SaveStatus) and the next change writes them all again.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class PlatformPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  // True when the change (or nothing to change) is on disk.
  static bool SetInt(std::string_view key, std::int32_t value);
  // Several values in one write: all of them reach the file or none does.
  static bool SetInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Drops the in-memory copy so the next call reads the file again (tests, a new data folder).
  static void Reload();
  static std::string filePath();
};

}  // namespace engine
