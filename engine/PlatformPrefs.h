#pragma once
// The platform's key-value store of 32-bit integers (coins, booster counts, one-time flags).
// Every change is written through at once: a temporary file renamed over prefs.kv.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlatformPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Drops the in-memory copy so the next call reads the file again (tests, a new data folder).
  static void Reload();
  static std::string filePath();
};

}  // namespace engine
