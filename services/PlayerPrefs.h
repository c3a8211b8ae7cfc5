#pragma once
// The game's own key-value store: level progress and sound settings. One process-wide table,
// loaded from the data folder on first use and written back only by Flush.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utilities {

class PlayerPrefs {
 public:
  static bool HasKey(std::string_view key);

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static void SetLong(std::string_view key, std::int64_t value);

  // Present: the stored value's text, whatever its type. Absent: nothing, and the table is unchanged.
  static std::optional<std::string> GetString(std::string_view key);
  // The getters without a default return 0/false when the key is absent and change nothing.
  static std::int32_t GetInt(std::string_view key);
  static std::int64_t GetLong(std::string_view key);
  static float GetFloat(std::string_view key);
  static bool GetBool(std::string_view key);

  // The getters with a default insert the default when the key is absent. A key holding another
  // type gives the default (with a warning) and keeps its value.
  static std::string GetString(std::string_view key, std::string defaultValue);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static void EnableEncryption(bool enabled);
  static bool WasReadPlayerPrefsFileEncrypted();

  // Writes the whole table when anything changed since the load: to a temporary file in the same
  // folder, flushed to disk and renamed over the target; only then is the other file removed.
  // False when it could not be written (reported to engine::SaveStatus; the table stays as it is
  // and a later Flush writes it again). A path that could not be read at load is never written.
  static bool Flush();

  // Something changed since the last Flush that wrote the file (or since the load).
  static bool HasUnsavedChanges();

  static std::string fileName();        // data folder + "/PlayerPrefs.txt"
  static std::string secureFileName();  // data folder + "/AdvancedPlayerPrefs.txt"

  // Forgets the table so the next call loads again (tests, a new data folder). Unsaved changes are lost.
  static void Reload();
};

}  // namespace Utilities
