#pragma once
// Facts about the installation: the persistent data folder, the system language, a device id.
#include <string>

namespace engine {

class Application {
 public:
  // The folder the game writes to. BUBBLE_DATA_HOME overrides it (tests use a fresh folder).
  static std::string persistentDataPath();
  static void SetPersistentDataPathForTesting(std::string path);

  // The English name of the system language ("English", "German", "Russian", ...), "Unknown" if unmapped.
  static std::string systemLanguage();
  static void SetSystemLanguageForTesting(std::string name);  // empty restores detection
  static std::string LanguageNameForCode(const std::string& isoCode);

  // Stable for one installation: made once and stored in the persistent data folder.
  static std::string deviceUniqueIdentifier();

  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace engine
