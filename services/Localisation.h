#pragma once
// Turns the English text of a label into the text of the device's language. The language is the
// system's, detected once per process; its strings come from "Localisation/<Language>.xml".
#include <string>
#include <string_view>

#include "services/Languages.h"
#include "services/LocalisationFile.h"

class Localisation {
 public:
  // The translation; for a key not in the table, logs "Unknown string: '<key>'" and returns "^" + key.
  static std::string GetString(std::string_view key);
  static Languages GetCurrentLanguage();
  // The translation of a key holding "{0}", with the value put in its place: label and number stay
  // one text, so each language orders and spaces them its own way.
  static std::string Format(std::string_view key, std::string_view value);

  // The preference key of the language picked in the settings (absent: the system's).
  static constexpr std::string_view CHOSEN_LANGUAGE_KEY = "Language";
  // The key whose text is the language's thousands separator in scores ("6,930", "6.930").
  static constexpr std::string_view THOUSANDS_SEPARATOR_KEY = ",";
  // Picks, stores and loads a language; texts built afterwards show it.
  static void SetLanguage(Languages language);

  static void DetectLanguage();
  static void LoadLanguage();

  static bool languageLoaded();
  // Forgets the language and its strings so the next call detects and loads again (tests).
  static void ResetForTesting();
};
