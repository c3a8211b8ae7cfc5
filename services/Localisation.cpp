/*
 * Keeps one process-wide language with its table of strings and looks translations up in it. The
 * lookups load on first use: LoadLanguage detects the system's language, lets a stored choice
 * override it, reads that language's resource and falls back to English if that fails. SetLanguage
 * must store the choice before it loads, because loading reads it back from the preferences. The
 * loaded table also sets the thousands separator that NumberFormat holds.
 */
#include "services/Localisation.h"

#include <pugixml.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "rules/NumberFormat.h"
#include "services/PlayerPrefs.h"

namespace {

constexpr std::string_view FALLBACK_RESOURCE = "Localisation/English.xml";

struct State {
  Languages CurrentLanguage = Languages::Undefined;
  LocalisationTable Strings;
  pugi::xml_document LoadedLanguage;
  bool LanguageLoaded = false;
  std::string newbyLanguage;  // the resource that was read
};

// Built at the first call, so a lookup made during another file's static initialisation still
// finds it ready.
State& S() {
  static State s;
  return s;
}

std::string ResourceFor(Languages language) { return "Localisation/" + std::string(LanguageName(language)) + ".xml"; }

}  // namespace

void Localisation::DetectLanguage() {
  std::string system = engine::Application::systemLanguage();
  auto language = ParseLanguage(system);
  if (!language) {
    engine::Debug::LogWarning("Localisation: the system language '" + system + "' is not one we know; using English");
    language = Languages::English;
  }
  S().CurrentLanguage = *language;
  engine::Debug::Log("DetectedLanguage: " + std::string(LanguageName(*language)));
}

void Localisation::LoadLanguage() {
  DetectLanguage();
  State& s = S();
  // A language picked in the settings wins over the system's.
  if (auto chosen = Utilities::PlayerPrefs::GetString(CHOSEN_LANGUAGE_KEY)) {
    if (auto language = ParseLanguage(*chosen))
      s.CurrentLanguage = *language;
    else
      engine::Debug::LogWarning("Localisation: the chosen language '" + *chosen + "' is not one we know");
  }
  s.LoadedLanguage.reset();
  // ReadLanguageFile keeps an entry that is already in the table, so without this the previous
  // language's strings would survive a switch.
  s.Strings.clear();
  engine::Debug::Log("LoadLanguage: " + std::string(LanguageName(s.CurrentLanguage)));

  std::string resource = ResourceFor(s.CurrentLanguage);
  auto text = engine::Resources::LoadText(resource);
  bool read = text && ReadLanguageFile(*text, resource, s.LoadedLanguage, s.Strings);
  // If English itself failed, a second try would only read the same resource again.
  if (!read && resource != FALLBACK_RESOURCE) {
    // A language without a (readable) resource is shown in English.
    s.LoadedLanguage.reset();
    s.Strings.clear();
    // CurrentLanguage still names the language asked for; only newbyLanguage records that English
    // was read.
    resource = FALLBACK_RESOURCE;
    text = engine::Resources::LoadText(resource);
    read = text && ReadLanguageFile(*text, resource, s.LoadedLanguage, s.Strings);
  }
  if (!text) engine::Debug::LogError("Localisation: no language resource found, not even " + resource);
  s.newbyLanguage = read ? resource : "";
  // Set even when nothing could be read, so lookups do not load again each time; they then log the
  // key and return it marked.
  s.LanguageLoaded = true;
  // "6,930" reads as six point nine in most of these languages: each file names its own separator.
  auto separator = s.Strings.find(std::string(THOUSANDS_SEPARATOR_KEY));
  NumberFormat::ThousandsSeparator() = separator != s.Strings.end() && !separator->second.empty() ? separator->second : ",";
}

std::string Localisation::GetString(std::string_view key) {
  if (!S().LanguageLoaded) LoadLanguage();
  auto it = S().Strings.find(std::string(key));
  if (it == S().Strings.end()) {
    engine::Debug::LogError("Unknown string: '" + std::string(key) + "'");
    return std::string("^").append(key);
  }
  return it->second;
}

Languages Localisation::GetCurrentLanguage() {
  if (!S().LanguageLoaded) LoadLanguage();
  return S().CurrentLanguage;
}

void Localisation::SetLanguage(Languages language) {
  Utilities::PlayerPrefs::SetString(CHOSEN_LANGUAGE_KEY, std::string(LanguageName(language)));
  Utilities::PlayerPrefs::Flush();
  LoadLanguage();
}

bool Localisation::languageLoaded() { return S().LanguageLoaded; }

void Localisation::ResetForTesting() {
  State& s = S();
  s.CurrentLanguage = Languages::Undefined;
  s.Strings.clear();
  s.LoadedLanguage.reset();
  s.LanguageLoaded = false;
  s.newbyLanguage.clear();
  NumberFormat::ThousandsSeparator() = ",";
}

std::string Localisation::Format(std::string_view key, std::string_view value) {
  std::string text = GetString(key);
  // Only the first mark is replaced: "Score: {0}" with "6,930" gives "Score: 6,930". A text
  // without the mark, such as that of an unknown key, comes back without the value.
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}
