/*
 * Turns preference text into Base64 ciphertext and back. The caller gets the prefix from
 * LoadKeyPrefix, joins it with the device id through BuildKey, and passes the resulting key to
 * Encrypt or Decrypt, which must both get the same one. Decrypt checks its input stage by stage
 * and reports the first failure as a short reason instead of returning doubtful text.
 */
#include "services/PlayerPrefsCipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Utilities::PrefsCipher {
namespace {

constexpr const char* PREFIX_RESOURCE = "PlayerPrefsKey.txt";

// Callers may pass a null error when they do not need the reason.
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Nettle's CBC functions take the block cipher as a function over an untyped context, so this and
// DecryptBlocks cast it back to the DES type.
void EncryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

des_ctx MakeContext(const Key& key) {
  des_ctx ctx{};
  // Weak keys are still usable keys; the format does not forbid them.
  des_set_key(&ctx, key.data());
  return ctx;
}

}  // namespace

// Takes at most four characters from each part: prefix "abcd" and device id "7F" give "abcd7F00".
// A different device id start gives a different key, so a file written under the old one will
// normally fail to decrypt.
Key BuildKey(std::string_view prefix, std::string_view deviceId) {
  Key key{};
  std::string text = std::string(prefix.substr(0, 4)) + std::string(deviceId.substr(0, 4));
  text.resize(8, '0');
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(text[i]);
  return key;
}

std::optional<std::string> LoadKeyPrefix() {
  auto text = engine::Resources::LoadText(PREFIX_RESOURCE);
  if (!text) {
    engine::Debug::LogError(std::string("PlayerPrefs: the key prefix resource '") + PREFIX_RESOURCE +
                            "' is missing; the encrypted file cannot be used");
    return std::nullopt;
  }
  // Text editors often end a file with a line break, which would otherwise make the length check
  // below fail.
  std::string prefix = *text;
  while (!prefix.empty() && (prefix.back() == '\n' || prefix.back() == '\r')) prefix.pop_back();
  // The length must be exactly four, as BuildKey would silently cut a longer prefix. Spaces and
  // non-ASCII bytes fail the character test.
  bool printable = prefix.size() == 4;
  for (char c : prefix) printable = printable && c > ' ' && c < 0x7f;
  if (!printable) {
    engine::Debug::LogError(std::string("PlayerPrefs: the key prefix in '") + PREFIX_RESOURCE +
                            "' must be four printable ASCII characters; the encrypted file cannot be used");
    return std::nullopt;
  }
  return prefix;
}

// The padded text is encrypted, then encoded. For example, 13 bytes get 3 bytes of padding and
// make 16; 16 bytes get a full block of 8 and make 24, which become 32 Base64 characters.
std::string Encrypt(std::string_view text, const Key& key) {
  if (text.empty()) return {};
  // PKCS #7: always 1 to 8 bytes of padding, each holding the padding length.
  size_t pad = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
  std::vector<std::uint8_t> plain(text.begin(), text.end());
  plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
  std::vector<std::uint8_t> cipher(plain.size());
  des_ctx ctx = MakeContext(key);
  // CBC overwrites the vector as it runs, so it works on a copy and the caller's key stays
  // unchanged.
  Key iv = key;
  cbc_encrypt(&ctx, EncryptBlocks, DES_BLOCK_SIZE, iv.data(), plain.size(),
              cipher.data(), plain.data());
  // The raw encoder writes no terminating zero, so the string is sized to exactly the encoded
  // length.
  std::string out(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
  base64_encode_raw(out.data(), cipher.size(), cipher.data());
  return out;
}

std::optional<std::string> Decrypt(std::string_view text, const Key& key, std::string* error) {
  if (text.empty()) return std::string();
  // An upper bound on the decoded size; the decoder puts the real count in length, and the buffer
  // is then cut to it.
  std::vector<std::uint8_t> cipher(BASE64_DECODE_LENGTH(text.size()));
  base64_decode_ctx b64{};
  base64_decode_init(&b64);
  size_t length = cipher.size();
  if (!base64_decode_update(&b64, &length, cipher.data(), text.size(), text.data()) || !base64_decode_final(&b64)) {
    Fail(error, "not valid Base64");
    return std::nullopt;
  }
  cipher.resize(length);
  // The empty case matters too: text of white space alone can decode to no bytes, and plain.back()
  // below needs at least one.
  if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
    Fail(error, "not a whole number of cipher blocks");
    return std::nullopt;
  }
  std::vector<std::uint8_t> plain(cipher.size());
  des_ctx ctx = MakeContext(key);
  Key iv = key;
  cbc_decrypt(&ctx, DecryptBlocks, DES_BLOCK_SIZE, iv.data(), cipher.size(),
              plain.data(), cipher.data());
  size_t pad = plain.back();
  // The last byte gives the padding length, so it must be 1 to 8. The check also keeps the
  // subtraction below from passing the start of the buffer.
  if (pad == 0 || pad > DES_BLOCK_SIZE) {
    Fail(error, "broken padding");
    return std::nullopt;
  }
  for (size_t i = plain.size() - pad; i < plain.size(); ++i)
    if (plain[i] != pad) {
      Fail(error, "broken padding");
      return std::nullopt;
    }
  std::string out(plain.begin(), plain.end() - static_cast<std::ptrdiff_t>(pad));
  // A wrong key can still produce padding that looks right by chance, so the text itself is
  // checked as well.
  if (!IsValidUtf8(out)) {
    Fail(error, "the decrypted text is not UTF-8");
    return std::nullopt;
  }
  return out;
}

// Decodes each sequence to its code point and checks the result. E2 82 AC gives 0x20AC and passes,
// while C0 80 gives 0, which is below the two-byte minimum, and fails.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t extra;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text is refused before it is read.
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by the number of continuation bytes: the smallest code point that needs that length.
    // Anything lower is an overlong form; the surrogate range and values above 0x10FFFF are
    // refused as well.
    static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace Utilities::PrefsCipher
