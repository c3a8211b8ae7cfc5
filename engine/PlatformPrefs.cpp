/*
 * Keeps one process-wide map of integers, filled from the file on first use and written back whole
 * on a change. The calls that read or change values run Load first, and Save relies on that: it
 * trusts the map and the flags Load left in the Store. Those flags carry what was wrong with the
 * old file from load time to the first write, where they decide whether it is copied, moved aside
 * or left untouched.
 */
#include "engine/PlatformPrefs.h"

#include <map>
#include <sstream>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"

namespace engine {
namespace {

// One line per entry: the value, a tab, then the key with '\\', '\n' and '\t' escaped.
std::string Escape(std::string_view key) {
  std::string out;
  // The backslash is escaped as well, so a key holding a backslash followed by n does not come
  // back as a line break. With tabs and line breaks escaped, one entry stays on one line.
  for (char c : key) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

// Reverses Escape. Returns false for a backslash at the end or before a character other than a
// backslash, n or t; out may then hold part of the key, so the caller must not use it.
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

// What is known of the file and its values. A default-constructed Store means not loaded yet,
// which is what Reload relies on.
struct Store {
  bool loaded = false;
  // The transparent comparison lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, std::int32_t, std::less<>> values;
  std::string damagedText;   // the whole file, when some of its lines were skipped
  bool damaged = false;
  bool moveAside = false;    // too large to read: moved aside unread before the next write
  bool blocked = false;      // not a readable file (a directory, a symlink loop): never written over
  std::string blockedReason;
  bool unsaved = false;      // the last write failed: the next change writes everything again
};

Store& S() {
  static Store s;
  return s;
}

void Load() {
  Store& s = S();
  if (s.loaded) return;
  // Set before reading, so a file that is missing or cannot be read is tried once, not on every
  // call, until Reload.
  s.loaded = true;
  s.values.clear();
  std::string path = PlatformPrefs::filePath();
  RemoveStaleTemporaries(path);
  SaveFileRead file = ReadSaveFile(path);
  switch (file.status) {
    // No file is the normal first start: the map stays empty and the first save may create the
    // file.
    case SaveFileRead::Status::Missing: return;
    case SaveFileRead::Status::Read: break;
    case SaveFileRead::Status::TooLarge:
      s.moveAside = true;
      SaveStatus::ReportUnreadable("PlatformPrefs: " + path + " is not read (" + file.reason + "); it is moved aside to " + path +
                      ".broken before the next save");
      return;
    case SaveFileRead::Status::NotAFile:
    case SaveFileRead::Status::Unreadable:
      s.blocked = true;
      s.blockedReason = file.reason;
      SaveStatus::ReportUnreadable("PlatformPrefs: cannot read " + path + " (" + file.reason +
                      "); coins and boosters start from nothing and are not saved over it");
      return;
  }
  const std::string* text = &file.text;
  std::istringstream in(*text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    auto tab = line.find('\t');
    std::string key;
    long long v = 0;
    // The first tab ends the number. In "12", tab, "coins" the tab is at index 2, the value is
    // "12" and the key is "coins".
    bool ok = tab != std::string::npos && Unescape(std::string_view(line).substr(tab + 1), key);
    if (ok) {
      try {
        size_t used = 0;
        v = std::stoll(line.substr(0, tab), &used);
        // The number must fill all the text before the tab: "12x" gives used 2 but tab 3 and is
        // refused. 3000000000 parses as a long long but exceeds INT32_MAX, so it is refused too
        // rather than cut down by the cast below.
        ok = used == tab && v >= INT32_MIN && v <= INT32_MAX;
      } catch (...) {
        // stoll throws when there are no digits or the number does not fit a long long; either way
        // it is just a bad line.
        ok = false;
      }
    }
    if (!ok) {
      Debug::LogError(path + ": line " + std::to_string(lineNo) + " is not a stored value, skipped: '" + line + "'");
      // The text is copied at the first bad line only. Good lines before and after it still load.
      if (!s.damaged) s.damagedText = *text;
      s.damaged = true;
      continue;
    }
    // When a key appears twice, the later line wins.
    s.values[key] = static_cast<std::int32_t>(v);
  }
}

// Before the first write replaces the file: a copy of a damaged file, or a file too large to read
// moved aside, so what was in it is never gone for good. False when that failed (nothing is written).
bool KeepOldFile(const std::string& path) {
  // Each flag is cleared only once its step has succeeded, so a failed attempt is repeated at the
  // next save and a finished one is not.
  Store& s = S();
  std::string error;
  if (s.damaged) {
    if (!WriteFileAtomically(path + ".broken", s.damagedText, &error)) {
      SaveStatus::ReportFailure("PlatformPrefs not saved: the damaged file could not be kept: " + error);
      return false;
    }
    Debug::LogWarning("PlatformPrefs: the damaged file is kept as " + path + ".broken");
    s.damaged = false;
    s.damagedText.clear();
  }
  if (s.moveAside) {
    if (!MoveAside(path, &error)) {
      SaveStatus::ReportFailure("PlatformPrefs not saved: " + error);
      return false;
    }
    Debug::LogWarning("PlatformPrefs: the oversized file is kept unread as " + path + ".broken");
    s.moveAside = false;
  }
  return true;
}

bool Save() {
  Store& s = S();
  std::string path = PlatformPrefs::filePath();
  // Set before anything can fail, so each early return below leaves the store marked as unsaved;
  // only a completed write clears it.
  s.unsaved = true;
  if (s.blocked) {
    SaveStatus::ReportFailure("PlatformPrefs not saved: " + path + " could not be read at start (" + s.blockedReason +
                              ") and is not written over");
    return false;
  }
  // Must come before the write below, which replaces the only copy of the old contents.
  if (!KeepOldFile(path)) return false;
  std::string text;
  for (auto& [k, v] : s.values) text += std::to_string(v) + "\t" + Escape(k) + "\n";
  std::string error;
  if (!WriteFileAtomically(path, text, &error)) {
    SaveStatus::ReportFailure("PlatformPrefs not saved: " + error);
    return false;
  }
  s.unsaved = false;
  SaveStatus::ReportSuccess();
  return true;
}

}  // namespace

std::string PlatformPrefs::filePath() { return Application::persistentDataPath() + "/prefs.kv"; }

std::int32_t PlatformPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  Load();
  auto it = S().values.find(key);
  return it == S().values.end() ? defaultValue : it->second;
}

bool PlatformPrefs::SetInt(std::string_view key, std::int32_t value) { return SetInts({{key, value}}); }

// Puts all the values in the map first and then saves once. If no value differs, the file is left
// alone, unless an earlier save failed: then even an unchanged value triggers another attempt. On
// a failed save the map keeps the new values and the result is false.
bool PlatformPrefs::SetInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
  Load();
  bool changed = false;
  for (const auto& [key, value] : values) {
    auto it = S().values.find(key);
    if (it != S().values.end() && it->second == value) continue;
    S().values[std::string(key)] = value;
    changed = true;
  }
  return (!changed && !S().unsaved) || Save();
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

// Saves even when the map was already empty. The Store's flags are kept, so a damaged file is
// still copied before the empty one replaces it.
void PlatformPrefs::DeleteAll() {
  Load();
  S().values.clear();
  Save();
}

// Also drops changes whose save failed, since they exist only in the map.
void PlatformPrefs::Reload() { S() = Store{}; }

}  // namespace engine
