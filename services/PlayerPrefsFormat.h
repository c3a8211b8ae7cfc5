#pragma once
// The text form of the preference table: entries "key : value : type" joined by " ; ",
// with ";", ":" and "\" in keys and values escaped by a backslash.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Utilities {

using PrefValue = std::variant<std::string, std::int32_t, std::int64_t, float, bool>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

namespace PrefsFormat {

inline constexpr std::string_view PARAMETERS_SEPERATOR = ";";
inline constexpr std::string_view KEY_VALUE_SEPERATOR = ":";

std::string EscapeNonSeperators(std::string_view text);
std::string DeEscapeNonSeperators(std::string_view text);

// "System.String", "System.Int32", "System.Int64", "System.Single" or "System.Boolean".
std::string_view TypeTag(const PrefValue& value);
// The value as written to the file (and as GetString returns it): "True", "-3", "0.25", ...
std::string ValueText(const PrefValue& value);

enum class ParseResult { Ok, UnknownType, BadValue };
// Reads a value of the given type tag; the tag is compared exactly.
ParseResult GetTypeValue(std::string_view tag, std::string_view text, PrefValue& out);

std::string Serialize(const PrefTable& table);

// Builds a table from the file's text. Broken entries are skipped with one logged line each;
// source names the file in those lines. Returns how many entries were skipped.
int Deserialize(std::string_view input, std::string_view source, PrefTable& table);

// Drops one final line feed, then one carriage return before it.
std::string_view TrimFinalLineBreak(std::string_view text);

}  // namespace PrefsFormat
}  // namespace Utilities
