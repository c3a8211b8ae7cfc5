#pragma once
// The languages the game can be shown in; a system language maps to the value of the same English name.
#include <optional>
#include <string_view>

enum class Languages : int {
  Undefined = 0, Unknown = 1, Russian = 2, Ukrainian = 3, Belarusian = 4, English = 5, Italian = 6,
  Spanish = 7, French = 8, German = 9, Polish = 10, Czech = 11, Chinese = 12, ChineseSimplified = 13,
  ChineseTraditional = 14, Japanese = 15, Korean = 16, Afrikaans = 17, Arabic = 18, Basque = 19,
  Bulgarian = 20, Catalan = 21, Danish = 22, Dutch = 23, Estonian = 24, Faroese = 25, Finnish = 26,
  Greek = 27, Hebrew = 28, Icelandic = 29, Indonesian = 30, Latvian = 31, Lithuanian = 32,
  Norwegian = 33, Portuguese = 34, Romanian = 35, Slovak = 36, Slovenian = 37, Swedish = 38,
  Thai = 39, Turkish = 40, Vietnamese = 41, Hungarian = 42,
};

std::string_view LanguageName(Languages language);
// The value named exactly (case-sensitive) by name, or nothing.
std::optional<Languages> ParseLanguage(std::string_view name);
