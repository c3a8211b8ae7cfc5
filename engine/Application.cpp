/*
 * Answers where the game may write, which language the system uses and which id this installation
 * has. Overrides and the cached id live in function-local statics, and an override wins over
 * detection while it is not empty. The device id is stored inside the data folder, so changing the
 * folder also drops the cached id.
 */
#include "engine/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::string& PathOverride() {
  static std::string p;
  return p;
}
std::string& LanguageOverride() {
  static std::string l;
  return l;
}
// Empty means that no id has been loaded or made yet in this run.
std::string& CachedDeviceId() {
  static std::string id;
  return id;
}

}  // namespace

// Takes the first non-empty source: the override, the environment variable, SDL's per-user folder,
// then the current folder. It is worked out anew on each call, and trailing slashes go so that
// callers can append "/name"; "/tmp/x/" becomes "/tmp/x", while "/" stays.
std::string Application::persistentDataPath() {
  std::string path = PathOverride();
  if (path.empty())
    if (const char* env = std::getenv("BUBBLE_DATA_HOME"); env && *env) path = env;
  if (path.empty()) {
    if (char* pref = SDL_GetPrefPath("BubbleStudio", "BubbleShooter")) {
      path = pref;
      // SDL hands over ownership of this string, so it is freed once copied.
      SDL_free(pref);
    }
  }
  if (path.empty()) path = ".";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  platform::MakeFolders(path);
  return path;
}

void Application::SetPersistentDataPathForTesting(std::string path) {
  PathOverride() = std::move(path);
  CachedDeviceId().clear();
}

// Looks up only the language part, in lower case: "de_AT" is cut to "de" and gives "German".
// Chinese is settled first because its name depends on what follows the language.
std::string Application::LanguageNameForCode(const std::string& code) {
  struct Entry {
    const char* iso;
    const char* name;
  };
  static const Entry kTable[] = {
      {"ru", "Russian"},    {"uk", "Ukrainian"},  {"be", "Belarusian"}, {"en", "English"},   {"it", "Italian"},
      {"es", "Spanish"},    {"fr", "French"},     {"de", "German"},     {"pl", "Polish"},    {"cs", "Czech"},
      {"zh", "Chinese"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"af", "Afrikaans"}, {"ar", "Arabic"},
      {"eu", "Basque"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"da", "Danish"},    {"nl", "Dutch"},
      {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"el", "Greek"},     {"he", "Hebrew"},
      {"is", "Icelandic"},  {"id", "Indonesian"}, {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pt", "Portuguese"}, {"ro", "Romanian"},  {"sk", "Slovak"},
      {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},   {"vi", "Vietnamese"},
      {"hu", "Hungarian"},
  };
  std::string lang = code.substr(0, code.find_first_of("_-.@"));
  for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lang == "zh") {
    // Skips "zh" and one separator, so "zh_TW" leaves "TW". The comparison is exact and
    // case-sensitive; any other rest, or none, falls through to the table's "Chinese".
    std::string rest = code.size() > 2 ? code.substr(3) : "";
    if (rest == "CN" || rest == "SG" || rest == "Hans") return "ChineseSimplified";
    if (rest == "TW" || rest == "HK" || rest == "Hant") return "ChineseTraditional";
  }
  for (auto& e : kTable)
    if (lang == e.iso) return e.name;
  return "Unknown";
}

std::string Application::systemLanguage() {
  if (!LanguageOverride().empty()) return LanguageOverride();
  std::string result = "Unknown";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the first entry counts, since SDL lists locales in order of preference.
    if (locales[0].language) {
      std::string code = locales[0].language;
      if (locales[0].country) code += std::string("_") + locales[0].country;
      result = LanguageNameForCode(code);
    }
    SDL_free(locales);
  }
  return result;
}

void Application::SetSystemLanguageForTesting(std::string name) { LanguageOverride() = std::move(name); }

std::string Application::deviceUniqueIdentifier() {
  std::string& cached = CachedDeviceId();
  if (!cached.empty()) return cached;
  std::string file = persistentDataPath() + "/device-id";
  RemoveStaleTemporaries(file);
  if (auto stored = ReadWholeFile(file)) {
    std::string id = *stored;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    // Only the length is checked. A file cut short or emptied fails this test and is replaced by a
    // new id below.
    if (id.size() == 32) return cached = id;
  }
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  // Each digit takes four random bits, so 32 digits carry 128 bits.
  for (int i = 0; i < 32; ++i) id += hex[rd() & 15u];
  std::string error;
  if (!WriteFileAtomically(file, id + "\n", &error)) Debug::LogError("Device identifier not stored: " + error);
  // The id is cached even when storing it failed, so it stays the same for this run, but the next
  // run will make another.
  return cached = id;
}

}  // namespace engine
