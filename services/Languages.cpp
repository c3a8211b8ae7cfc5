/*
 * Converts languages to and from their names through one table shared by both directions.
 */
#include "services/Languages.h"

#include <array>

namespace {

// An entry's position is its enum value: Russian is 2 and stands at index 2. A language added to
// the enum needs its name at the same place here, and a larger array size.
constexpr std::array<std::string_view, 43> kNames = {
    "Undefined",  "Unknown",    "Russian",   "Ukrainian", "Belarusian", "English",    "Italian",
    "Spanish",    "French",     "German",    "Polish",    "Czech",      "Chinese",    "ChineseSimplified",
    "ChineseTraditional", "Japanese", "Korean", "Afrikaans", "Arabic",  "Basque",     "Bulgarian",
    "Catalan",    "Danish",     "Dutch",     "Estonian",  "Faroese",    "Finnish",    "Greek",
    "Hebrew",     "Icelandic",  "Indonesian", "Latvian",  "Lithuanian", "Norwegian",  "Portuguese",
    "Romanian",   "Slovak",     "Slovenian", "Swedish",   "Thai",       "Turkish",    "Vietnamese",
    "Hungarian",
};

}  // namespace

std::string_view LanguageName(Languages language) {
  auto index = static_cast<size_t>(language);
  // A negative value turns into a huge size_t and fails the same bound, so both ends give
  // "Undefined".
  return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<Languages> ParseLanguage(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Languages>(i);
  return std::nullopt;
}
