/*
 * Converts between the preference table and its one-line text. Serialize escapes each key and
 * value and joins them with spaced separators; Deserialize splits on those same separators, undoes
 * the escaping and lets GetTypeValue rebuild the typed value from its tag. Escaping, the joins and
 * the tag names form one format, so a change to one side needs the matching change on the other,
 * and files already written must still be readable.
 */
#include "services/PlayerPrefsFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace Utilities::PrefsFormat {
namespace {

// The spaces are part of the separator. An escaped separator has a backslash right before it, so "
// ; " or " : " cannot occur inside an escaped key or value.
constexpr std::string_view ENTRY_JOIN = " ; ";
constexpr std::string_view FIELD_JOIN = " : ";
constexpr std::string_view seperators[] = {PARAMETERS_SEPERATOR, KEY_VALUE_SEPERATOR};

// Works in one pass and does not look again at what it has inserted, so replacing a backslash with
// two ends. The searched text must not be empty, or the loop would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size()) {
    out.append(text, start, hit - start);
    out.append(to);
  }
  out.append(text, start);
  return out;
}

// The white space that number parsing tolerates around a value.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// std::from_chars accepts a minus sign but neither a plus sign nor leading space, so those are
// removed first. The number must fill the rest of the text: "12x" fails, and so does a value too
// large for Int.
template <typename Int>
bool ParseInteger(std::string_view text, Int& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-5" would pass as -5 once the plus is gone.
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseBool(std::string_view text, bool& out) {
  text = Trim(text);
  auto equalsIgnoringCase = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "True", "TRUE" and "true"
    // all match. The words compared against must be in small letters.
    for (size_t i = 0; i < word.size(); ++i)
      if ((text[i] | 0x20) != word[i]) return false;
    return true;
  };
  if (equalsIgnoringCase("true")) return out = true, true;
  if (equalsIgnoringCase("false")) return out = false, true;
  return false;
}

// Takes the sign off itself and applies it at the end, so that a plus sign is accepted too.
// from_chars also reads "Infinity" and "NaN" in any case, which covers what FloatText writes for
// them.
bool ParseFloat(std::string_view text, float& out) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign is refused here, because from_chars would accept the minus in "--1".
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (negative) out = -out;
  return true;
}

std::string FloatText(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f < 0 ? "-Infinity" : "Infinity";
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), f, std::chars_format::general, 7);
  std::string s(buf, ec == std::errc() ? end : buf);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// The parts are views into text, so they are valid only as long as its storage. Splitting "a;;b"
// at ";" gives three parts with keepEmpty and two without.
std::vector<std::string_view> Split(std::string_view text, std::string_view by, bool keepEmpty) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t hit = text.find(by, start);
    std::string_view part = text.substr(start, hit == std::string_view::npos ? std::string_view::npos : hit - start);
    if (keepEmpty || !part.empty()) parts.push_back(part);
    if (hit == std::string_view::npos) break;
    start = hit + by.size();
  }
  return parts;
}

std::string Quoted(std::string_view s) { return std::string("'").append(s).append("'"); }

std::string Escaped(std::string_view sep) { return std::string("\\").append(sep); }

}  // namespace

std::string EscapeNonSeperators(std::string_view text) {
  std::string out = ReplaceAll(text, "\\", "\\\\");
  for (std::string_view sep : seperators) out = ReplaceAll(out, sep, Escaped(sep));
  return out;
}

// Undoes the steps of EscapeNonSeperators in reverse order. Each separator loses the one backslash
// directly before it, and only then are the remaining pairs halved.
std::string DeEscapeNonSeperators(std::string_view text) {
  std::string out(text);
  for (std::string_view sep : seperators) out = ReplaceAll(out, Escaped(sep), sep);
  return ReplaceAll(out, "\\\\", "\\");
}

std::string_view TypeTag(const PrefValue& value) {
  // Indexed by the variant's alternative, so the order must match the type list of PrefValue. The
  // tags are stored in files, and GetTypeValue compares against the same names.
  static constexpr std::string_view tags[] = {"System.String", "System.Int32", "System.Int64", "System.Single",
                                              "System.Boolean"};
  return tags[value.index()];
}

std::string ValueText(const PrefValue& value) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FloatText(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
  };
  return std::visit(Visitor{}, value);
}

// On BadValue out has already been overwritten with a value of the tagged type, so callers must
// use it only after Ok. An unknown tag leaves it untouched.
ParseResult GetTypeValue(std::string_view tag, std::string_view text, PrefValue& out) {
  if (tag == "System.String") {
    // Strings are taken as they stand, spaces included; only the other types trim white space.
    out = std::string(text);
    return ParseResult::Ok;
  }
  bool ok = false;
  if (tag == "System.Int32") {
    std::int32_t v{};
    ok = ParseInteger(text, v);
    out = v;
  } else if (tag == "System.Int64") {
    std::int64_t v{};
    ok = ParseInteger(text, v);
    out = v;
  } else if (tag == "System.Boolean") {
    bool v{};
    ok = ParseBool(text, v);
    out = v;
  } else if (tag == "System.Single") {
    float v{};
    ok = ParseFloat(text, v);
    out = v;
  } else {
    return ParseResult::UnknownType;
  }
  return ok ? ParseResult::Ok : ParseResult::BadValue;
}

std::string Serialize(const PrefTable& table) {
  std::string out;
  bool first = true;
  for (const auto& [key, value] : table) {
    if (!first) out += ENTRY_JOIN;
    first = false;
    out += EscapeNonSeperators(key);
    out += FIELD_JOIN;
    out += EscapeNonSeperators(ValueText(value));
    out += FIELD_JOIN;
    out += TypeTag(value);
  }
  return out;
}

// Adds to the given table without clearing it, so a key already there wins over one in the input.
// A bad entry costs only itself, and a result above zero makes Load keep a copy of the source.
int Deserialize(std::string_view input, std::string_view source, PrefTable& table) {
  int skipped = 0;
  int number = 0;
  // Empty pieces are dropped and not numbered, so the entry numbers in the log count only pieces
  // with text.
  for (std::string_view piece : Split(input, ENTRY_JOIN, false)) {
    ++number;
    // Empty fields must be kept here: an empty string value is written as nothing between two
    // separators, and dropping it would leave two fields instead of three.
    auto fields = Split(piece, FIELD_JOIN, true);
    std::string where = std::string(source) + ": entry " + std::to_string(number);
    if (fields.size() < 3) {
      engine::Debug::LogError("PlayerPrefs: " + where + " has " + std::to_string(fields.size()) +
                              " fields instead of 3, skipped: " + Quoted(piece));
      ++skipped;
      continue;
    }
    std::string key = DeEscapeNonSeperators(fields[0]);
    std::string text = DeEscapeNonSeperators(fields[1]);
    PrefValue value;
    switch (GetTypeValue(fields[2], text, value)) {
      case ParseResult::Ok:
        break;
      case ParseResult::UnknownType:
        engine::Debug::LogError("Unsupported type: " + std::string(fields[2]));
        ++skipped;
        continue;
      case ParseResult::BadValue:
        engine::Debug::LogError("PlayerPrefs: " + where + ": value " + Quoted(text) + " of key " + Quoted(key) +
                                " is not a valid " + std::string(fields[2]) + ", skipped");
        ++skipped;
        continue;
    }
    if (!table.emplace(std::move(key), std::move(value)).second) {
      // The key is unescaped again from its field because emplace may already have taken the moved
      // string.
      engine::Debug::LogWarning("PlayerPrefs: " + where + ": key " + Quoted(DeEscapeNonSeperators(fields[0])) +
                                " appears again; the first value is kept");
      ++skipped;
      continue;
    }
    // Fields after the third are ignored; the entry is in the table and does not count as skipped.
    if (fields.size() > 3)
      engine::Debug::LogWarning("PlayerPrefs::Deserialize() parameterContent has " + std::to_string(fields.size()) +
                                " elements");
  }
  return skipped;
}

// Needed because type tags are compared exactly: a line break left at the end of the file would
// make the last tag unknown and lose that entry.
std::string_view TrimFinalLineBreak(std::string_view text) {
  if (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  }
  return text;
}

}  // namespace Utilities::PrefsFormat
