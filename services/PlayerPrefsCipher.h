#pragma once
// The encrypted form of the preference text: DES in CBC mode with PKCS #7 padding, the 8-byte key
// also serving as the initialisation vector, written as standard Base64 on one line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utilities::PrefsCipher {

using Key = std::array<std::uint8_t, 8>;

// The key: the four-character prefix followed by the first four characters of the device id.
// A device id shorter than four characters is padded with '0'.
Key BuildKey(std::string_view prefix, std::string_view deviceId);

// The prefix is part of the game's data ("PlayerPrefsKey.txt"): four printable ASCII characters.
// Logs an error and returns nothing when it is missing or malformed.
std::optional<std::string> LoadKeyPrefix();

// Empty text stays empty; otherwise the Base64 text of the ciphertext.
std::string Encrypt(std::string_view text, const Key& key);

// Empty text stays empty. Fails (with the reason in error) when the text is not Base64, not a whole
// number of blocks, has broken padding or does not decode as UTF-8 (the usual sign of a wrong key).
std::optional<std::string> Decrypt(std::string_view text, const Key& key, std::string* error = nullptr);

bool IsValidUtf8(std::string_view text);

}  // namespace Utilities::PrefsCipher
