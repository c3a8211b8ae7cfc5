/*
 * Keeps the integers in a sorted map that mirrors a text file. Every access first calls Load,
 * which reads the file once; a change then updates the map and rewrites the whole file through
 * Save. The file path is worked out afresh on each use, so after the data folder changes Reload
 * must come first, or the old folder's values stay in memory.
 */
#include "engine/PlatformPrefs.h"

#include <map>
#include <sstream>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

// One line per entry: the value, a tab, then the key with '\\', '\n' and '\t' escaped.
std::string Escape(std::string_view key) {
  // Without escaping, a newline in a key would split its entry into two lines.
  std::string out;
  for (char c : key) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

// Returns false on an unknown escape or a lone backslash at the end; out may then hold part of the
// key.
bool Unescape(std::string_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i >= in.size()) return false;
    if (in[i] == '\\') out += '\\';
    else if (in[i] == 'n') out += '\n';
    else if (in[i] == 't') out += '\t';
    else return false;
  }
  return true;
}

struct Store {
  bool loaded = false;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::int32_t, std::less<>> values;
};

Store& S() {
  static Store s;
  return s;
}

void Load() {
  Store& s = S();
  if (s.loaded) return;
  // Set before reading, so a missing file counts as an empty store and is not tried again on each
  // call.
  s.loaded = true;
  s.values.clear();
  std::string path = PlatformPrefs::filePath();
  auto text = ReadWholeFile(path);
  if (!text) return;
  std::istringstream in(*text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    auto tab = line.find('\t');
    std::string key;
    long long v = 0;
    bool ok = tab != std::string::npos && Unescape(std::string_view(line).substr(tab + 1), key);
    if (ok) {
      try {
        size_t used = 0;
        v = std::stoll(line.substr(0, tab), &used);
        // The number must fill everything before the tab: "12x" parses as 12 but uses 2 of 3
        // characters and is rejected. stoll throws on text without a number.
        ok = used == tab && v >= INT32_MIN && v <= INT32_MAX;
      } catch (...) {
        ok = false;
      }
    }
    if (!ok) {
      Debug::LogError(path + ": line " + std::to_string(lineNo) + " is not a stored value, skipped: '" + line + "'");
      continue;
    }
    // If a key appears twice, the later line wins.
    s.values[key] = static_cast<std::int32_t>(v);
  }
}

void Save() {
  std::string text;
  for (auto& [k, v] : S().values) text += std::to_string(v) + "\t" + Escape(k) + "\n";
  std::string error;
  // On failure the map keeps the new value, and the next change tries to write it again.
  if (!WriteFileAtomically(PlatformPrefs::filePath(), text, &error)) Debug::LogError("PlatformPrefs not saved: " + error);
}

}  // namespace

std::string PlatformPrefs::filePath() { return Application::persistentDataPath() + "/prefs.kv"; }

std::int32_t PlatformPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  Load();
  auto it = S().values.find(key);
  return it == S().values.end() ? defaultValue : it->second;
}

void PlatformPrefs::SetInt(std::string_view key, std::int32_t value) {
  Load();
  auto it = S().values.find(key);
  // An unchanged value costs no disk write, but a missing key is stored even when the value is 0,
  // so HasKey then holds.
  if (it != S().values.end() && it->second == value) return;
  S().values[std::string(key)] = value;
  Save();
}

bool PlatformPrefs::HasKey(std::string_view key) {
  Load();
  return S().values.find(key) != S().values.end();
}

void PlatformPrefs::DeleteKey(std::string_view key) {
  Load();
  auto it = S().values.find(key);
  if (it == S().values.end()) return;
  S().values.erase(it);
  Save();
}

void PlatformPrefs::DeleteAll() {
  Load();
  S().values.clear();
  Save();
}

void PlatformPrefs::Reload() { S() = Store{}; }

}  // namespace engine
