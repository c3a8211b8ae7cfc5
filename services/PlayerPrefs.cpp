/*
 * Keeps one in-memory table of typed values behind static calls, backed by a plain or an encrypted
 * file in the data folder. Each public call except Reload first goes through Load, which prefers
 * the encrypted file and turns to the plain one only when the first is missing or unusable.
 * Setters and inserting getters touch just the table; Flush serialises it, picks the target by the
 * encryption switch and removes the other file once the write has succeeded. Load also notes the
 * files it could not use, and Flush acts on those notes before it replaces anything. The shared
 * Store has no lock, so callers must not use it from several threads at once.
 */
#include "services/PlayerPrefs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"
#include "services/PlayerPrefsCipher.h"
#include "services/PlayerPrefsFormat.h"

namespace Utilities {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The whole state of the process. Load replaces it with a fresh Store, so the cached key, the
// encryption switch and the notes on bad files are reset together with the table.
struct Store {
  bool loaded = false;
  PrefTable playerPrefsHashtable;
  // Turned on by Set and by a getter that inserts its default. Flush does not turn it off, so
  // after the first such change later Flushes write the file again.
  bool hashTableChanged = false;
  bool unsaved = false;  // the table differs from what the last successful Flush wrote
  // Set as soon as the encrypted file yields text, so it is true even when decryption then fails.
  bool wasEncrypted = false;
  bool securityModeEnabled = false;
  std::string fileName;
  std::string secureFileName;
  std::optional<PrefsCipher::Key> bytes;
  bool keyTried = false;
  // Files the load could not read in full: their text is kept beside them before the first write
  // replaces or removes them, so nothing that was in them is gone for good.
  std::vector<std::pair<std::string, std::string>> damaged;
  // Files that could not be read at all: moved aside rather than replaced or removed.
  std::vector<std::string> unreadable;
  // Paths that are not files (a directory, a symlink loop): never written over or removed.
  std::vector<std::string> blocked;
};

// A function-local static is built on first use, so the store does not depend on the
// initialisation order of other globals.
Store& S() {
  static Store s;
  return s;
}

// Builds the key on first request and remembers the attempt as well as the result, so a missing
// prefix is looked up and logged once per load and not at each request.
const std::optional<PrefsCipher::Key>& CipherKey() {
  Store& s = S();
  if (!s.keyTried) {
    s.keyTried = true;
    if (auto prefix = PrefsCipher::LoadKeyPrefix())
      s.bytes = PrefsCipher::BuildKey(*prefix, engine::Application::deviceUniqueIdentifier());
  }
  return s.bytes;
}

void MarkDamaged(const std::string& path, std::string text) { S().damaged.emplace_back(path, std::move(text)); }

bool IsBlocked(const std::string& path) {
  const auto& b = S().blocked;
  return std::find(b.begin(), b.end(), path) != b.end();
}

// The whole text of one of the two files, or nothing: missing, or not usable (logged once, and
// remembered so that the first write keeps it aside or leaves it alone).
std::optional<std::string> ReadStoreFile(const std::string& path) {
  Store& s = S();
  engine::RemoveStaleTemporaries(path);
  engine::SaveFileRead file = engine::ReadSaveFile(path);
  using Status = engine::SaveFileRead::Status;
  switch (file.status) {
    case Status::Missing: return std::nullopt;
    case Status::Read: return std::move(file.text);
    case Status::TooLarge:
      engine::SaveStatus::ReportUnreadable("PlayerPrefs: cannot read " + path + " (" + file.reason + "); it is moved aside to " + path +
                              ".broken unread before the next save");
      s.unreadable.push_back(path);
      return std::nullopt;
    case Status::Unreadable:
      engine::SaveStatus::ReportUnreadable("PlayerPrefs: cannot read " + path + " (" + file.reason + ")");
      s.unreadable.push_back(path);
      return std::nullopt;
    case Status::NotAFile:
      engine::SaveStatus::ReportUnreadable("PlayerPrefs: cannot read " + path + " (" + file.reason +
                              "); progress is not loaded from it and never saved over it");
      // Blocked, not unreadable: Flush refuses this path as a target and also leaves it alone when
      // it would remove the other file.
      s.blocked.push_back(path);
      return std::nullopt;
  }
  return std::nullopt;
}

// The encrypted file's text, or nothing when it cannot be used (the reason is logged).
std::optional<std::string> DecryptSecureFile(std::string raw) {
  Store& s = S();
  s.wasEncrypted = true;
  // Stays "no key" when CipherKey gives nothing, because Decrypt, which would set the reason, is
  // then not called.
  std::string why = "no key";
  std::optional<std::string> plain;
  if (const auto& key = CipherKey()) plain = PrefsCipher::Decrypt(raw, *key, &why);
  if (!plain) {
    engine::Debug::LogError("PlayerPrefs: " + s.secureFileName + " does not decrypt (" + why +
                            "); it is kept and not read");
    // The text as read is recorded, still encrypted, so the copy made later matches the file.
    MarkDamaged(s.secureFileName, std::move(raw));
  }
  return plain;
}

// Fills the table once. Reload clears the loaded flag, which makes the next call run this again.
void Load() {
  Store& s = S();
  if (s.loaded) return;
  s = Store{};
  // Set before any file is read, so a failed load is not repeated by every call; the table simply
  // starts empty.
  s.loaded = true;
  std::string folder = engine::Application::persistentDataPath();
  s.fileName = folder + "/PlayerPrefs.txt";
  s.secureFileName = folder + "/AdvancedPlayerPrefs.txt";

  std::optional<std::string> serializedInput;
  std::string source, raw;
  if (auto secure = ReadStoreFile(s.secureFileName)) {
    // Copied before the text is moved into decryption: if entries are skipped below, the kept copy
    // must hold the ciphertext, not the decrypted form.
    raw = *secure;
    serializedInput = DecryptSecureFile(std::move(*secure));
    source = s.secureFileName;
  }
  // A plain file beside an encrypted one that cannot be read still holds progress: use it.
  if (!serializedInput) {
    if (auto plain = ReadStoreFile(s.fileName)) {
      raw = *plain;
      serializedInput = std::move(plain);
      source = s.fileName;
      // A byte order mark left in place would become part of the first key, and lookups of that
      // key would miss. The raw copy still has it.
      if (serializedInput->starts_with(UTF8_BOM)) serializedInput->erase(0, UTF8_BOM.size());
    }
  }
  // An empty file counts as an empty store, not as damage.
  if (!serializedInput || serializedInput->empty()) return;
  std::string_view text = PrefsFormat::TrimFinalLineBreak(*serializedInput);
  // The good entries stay in the table even when others are skipped. A repeated key counts as
  // skipped too, so it also causes a copy to be kept.
  if (PrefsFormat::Deserialize(text, source, s.playerPrefsHashtable) > 0) MarkDamaged(source, std::move(raw));
}

// Stores the value under its own type, replacing whatever type the key held before: SetInt on a
// key holding a string turns it into an integer. The std::string for the key is built only when
// the key is new.
template <typename T>
void Set(std::string_view key, T value) {
  Load();
  auto it = S().playerPrefsHashtable.find(key);
  if (it == S().playerPrefsHashtable.end()) S().playerPrefsHashtable.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
  S().hashTableChanged = true;
  S().unsaved = true;
}

// Returns the stored value only if its type is exactly T; an Int32 read through GetLong gives the
// fallback and a warning, with no conversion. With insert set, an absent key is added with the
// fallback, which makes a read count as a change.
template <typename T>
T Get(std::string_view key, T fallback, bool insert) {
  Load();
  auto& table = S().playerPrefsHashtable;
  auto it = table.find(key);
  if (it == table.end()) {
    if (insert) {
      table.emplace(std::string(key), fallback);
      S().hashTableChanged = true;
      S().unsaved = true;
  S().unsaved = true;
    }
    return fallback;
  }
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  engine::Debug::LogWarning("PlayerPrefs: key '" + std::string(key) + "' holds a " +
                            std::string(PrefsFormat::TypeTag(it->second)) + ", not the type asked for");
  return fallback;
}

// Saves the noted texts under ".broken" names and moves the unreadable files aside. Flush must
// call this before writing, while the original files are still in place. The lists are cleared so
// that later Flushes do not repeat the work.
void KeepDamagedCopies() {
  for (const auto& [path, text] : S().damaged) {
    std::string copy = path + ".broken";
    std::string error;
    if (engine::WriteFileAtomically(copy, text, &error))
      engine::Debug::LogWarning("PlayerPrefs: the damaged file is kept as " + copy);
    else
      engine::Debug::LogError("PlayerPrefs: could not keep a copy of the damaged file: " + error);
  }
  S().damaged.clear();
  for (const std::string& path : S().unreadable) {
    if (engine::MoveAside(path)) engine::Debug::LogWarning("PlayerPrefs: the unreadable file is kept as " + path + ".broken");
  }
  S().unreadable.clear();
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
  Load();
  return S().playerPrefsHashtable.contains(key);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetBool(std::string_view key, bool value) { Set(key, value); }
void PlayerPrefs::SetLong(std::string_view key, std::int64_t value) { Set(key, value); }

// Converts instead of checking the type, unlike the other getters: an integer 5 gives "5" and a
// true gives "True".
std::optional<std::string> PlayerPrefs::GetString(std::string_view key) {
  Load();
  auto it = S().playerPrefsHashtable.find(key);
  if (it == S().playerPrefsHashtable.end()) return std::nullopt;
  return PrefsFormat::ValueText(it->second);
}

// Any present value counts, whatever its type, so the default is inserted only when the key is
// absent.
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
  if (auto present = GetString(key)) return *present;
  Set(key, defaultValue);
  return defaultValue;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key) { return Get<std::int32_t>(key, 0, false); }
std::int64_t PlayerPrefs::GetLong(std::string_view key) { return Get<std::int64_t>(key, 0, false); }
float PlayerPrefs::GetFloat(std::string_view key) { return Get<float>(key, 0.0f, false); }
bool PlayerPrefs::GetBool(std::string_view key) { return Get<bool>(key, false, false); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t d) { return Get(key, d, true); }
std::int64_t PlayerPrefs::GetLong(std::string_view key, std::int64_t d) { return Get(key, d, true); }
float PlayerPrefs::GetFloat(std::string_view key, float d) { return Get(key, d, true); }
bool PlayerPrefs::GetBool(std::string_view key, bool d) { return Get(key, d, true); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  Load();
  auto it = S().playerPrefsHashtable.find(key);
  if (it != S().playerPrefsHashtable.end()) {
    S().playerPrefsHashtable.erase(it);
    S().unsaved = true;
  }
}

void PlayerPrefs::DeleteAll() {
  Load();
  S().playerPrefsHashtable.clear();
  S().unsaved = true;
}

// Load must run first, because it resets the store and would otherwise drop the switch. For the
// same reason the switch is off again after a Reload. The choice takes effect at the next Flush
// that writes.
void PlayerPrefs::EnableEncryption(bool enabled) {
  Load();
  S().securityModeEnabled = enabled;
}

bool PlayerPrefs::WasReadPlayerPrefsFileEncrypted() {
  Load();
  return S().wasEncrypted;
}

bool PlayerPrefs::Flush() {
  Load();
  Store& s = S();
  if (!s.hashTableChanged) return true;
  std::string serializedOutput = PrefsFormat::Serialize(s.playerPrefsHashtable);
  bool secure = s.securityModeEnabled;
  // Without a key the progress is still saved, as plain text, and the plain file becomes the
  // target for the rest of this call.
  if (secure && !CipherKey()) {
    engine::Debug::LogError("PlayerPrefs::Flush() has no key to encrypt with; writing the plain file");
    secure = false;
  }
  const std::string& target = secure ? s.secureFileName : s.fileName;
  const std::string& other = secure ? s.fileName : s.secureFileName;
  std::string text = secure ? PrefsCipher::Encrypt(serializedOutput, *CipherKey()) : std::move(serializedOutput);

  // Checked before KeepDamagedCopies, so a refused save leaves both files and the notes as they
  // were.
  if (IsBlocked(target)) {
    engine::Debug::LogWarning("PlayerPrefs::Flush() opening file for writing failed: " + target);
    engine::SaveStatus::ReportFailure("PlayerPrefs: " + target + " could not be read at start and is not written over");
    return false;
  }
  KeepDamagedCopies();
  std::string error;
  if (!engine::WriteFileAtomically(target, text, &error)) {
    engine::Debug::LogWarning("PlayerPrefs::Flush() opening file for writing failed: " + target);
    engine::SaveStatus::ReportFailure("PlayerPrefs not saved: " + error);
    return false;
  }
  // Reached only after a successful write; on failure the flag stays on, which SettleWinCoins in
  // the progress code relies on to hold back payment.
  s.unsaved = false;
  engine::SaveStatus::ReportSuccess();
  // The other file now holds older data. If a switch to plain saving left the encrypted file
  // behind, the next Load would prefer it and bring the old progress back.
  if (!IsBlocked(other) && engine::FileExists(other)) engine::RemoveFile(other);
  return true;
}

std::string PlayerPrefs::fileName() {
  Load();
  return S().fileName;
}

std::string PlayerPrefs::secureFileName() {
  Load();
  return S().secureFileName;
}

bool PlayerPrefs::HasUnsavedChanges() {
  Load();
  return S().unsaved;
}

// The old table stays in memory until the next call runs Load, which then replaces the whole
// store.
void PlayerPrefs::Reload() { S().loaded = false; }

}  // namespace Utilities
